#pragma once

#include "shop_screens/ShopScenario.h"

namespace Lumo
{

/// The chapter map with events of a test's own. The player stands beyond every lesson, and one shot wins each level.
class EventScenario : public ShopScenario
{
protected:
    /// The levels won so far, and the "level_start" of an event that begins at once.
    static constexpr int WON = 900;
    static constexpr int HOUR = 3600;
    static constexpr int DAY = 24 * HOUR;
    /// The price of the product "pack".
    static constexpr auto PACK = "$1.99";

    EventScenario();

    /// A money tree of 4 coins a day for 2 days, then 11 for 9 once renewed, and a piggy bank of 8 coins: both sold as
    /// "pack".
    void ShipSavings();
    /// Each record is the members of a JSON object. It is switched on, and always eligible unless it names a priority.
    void Schedule(std::initializer_list<std::string_view> records);
    void Dismiss();
    void DismissAll();
    void Pass(int seconds);

    /// The coins on the counter.
    static int Purse();
};

} // namespace Lumo
