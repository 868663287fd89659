#pragma once

#include "scenario/LevelScenario.h"

namespace Lumo
{

/// A shop with two deals of its own, and no events whose popups would get in the way.
class ShopScenario : public LevelScenario
{
protected:
    /// The price of 50 coins and 2 rainbows.
    static constexpr auto DEAL = "$2.99";
    /// The price of 500 coins and the end of the ads.
    static constexpr auto NO_ADS_DEAL = "$6.99";

    ShopScenario();

    /// Presses a price, then a button of the store's sheet.
    void Purchase(std::string_view price, std::string_view answer = "Buy");
    /// Until every reward has flown to its counter.
    void LetRewardsLand();
    int Rainbows() { return Setting("booster_amount_rainbow").Int(); }
};

} // namespace Lumo
