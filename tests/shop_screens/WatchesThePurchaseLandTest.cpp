#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "shop_screens/ShopScenario.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/CollectorParts.h"
#include "ui/rewards/GUIRewardCollector.h"

#include <algorithm>
#include <fmt/ranges.h>

#include <map>

namespace Lumo
{
namespace
{

class WatchesThePurchaseLand : public ShopScenario
{
};

// The coins cross the thanks on their way to the purse, but stop on none of its texts or buttons, and the purse has
// counted them all a moment later.
TEST_F(WatchesThePurchaseLand, WithNoCoinLingeringOnTheThanks)
{
    Do(R"(set {"gold": 100})");
    VisitMap();
    Do("press Buy Coins");
    Do("until popup IAP Shop Popup");
    Purchase(DEAL);
    Do("until popup Purchased Success Popup");

    const Object& thanks = *Scenes::FindByName("Purchased Success Popup");
    std::vector<Object*> covered;
    for (const Label* label : Scenes::FindAll<Label>())
        if (label->Owner().IsActive() && label->Owner().IsWithin(thanks) && !label->Text().empty())
            covered.push_back(&label->Owner());
    for (const Button* button : Scenes::FindAll<Button>())
        if (button->Owner().IsActive() && button->Owner().IsWithin(thanks))
            covered.push_back(&button->Owner());
    ASSERT_GE(covered.size(), 3u) << "the thanks, the amount and OK";

    const GUIRewardCollector& collector = *GlobalUIManager::Instance().rewardCollector;
    const double start = Time::Now();
    // How long each icon has sat on each thing, without a break.
    std::map<std::pair<const void*, Object*>, double> since;
    double longest = 0;
    std::string longestOn;
    while (collector.IsCollecting() && Time::Now() - start < 5)
    {
        Player().Step();
        for (const GUIRewardCollector_Icon* icon : Scenes::FindAll<GUIRewardCollector_Icon>())
            for (Object* thing : covered)
            {
                const bool over = icon->image->IsEnabled() &&
                                  UiRect::Of(icon->Owner()).WorldRect().Overlaps(UiRect::Of(*thing).WorldRect());
                if (!over)
                {
                    since.erase({icon, thing});
                    continue;
                }
                const double sat = Time::Now() - since.try_emplace({icon, thing}, Time::Now()).first->second;
                if (sat > longest)
                    std::tie(longest, longestOn) = std::pair{sat, thing->Name()};
            }
    }
    EXPECT_LT(longest, 0.4) << "on " << longestOn;
    EXPECT_LT(Time::Now() - start, 1.6) << "from the thanks to the last coin in the purse";
    EXPECT_EQ(collector.coin.item->CurrentAmount(), 150);
}

// The purse counts the coins once, from what it held to what it holds now, as they land: it neither jumps to the new
// total at the purchase nor drops back when the thanks opens.
TEST_F(WatchesThePurchaseLand, WithThePurseCountingUpOnceFromTheOldTotal)
{
    Do(R"(set {"gold": 60})");
    VisitMap();
    Do("press Buy Coins");
    Do("until popup IAP Shop Popup");
    Do(fmt::format("press {}", DEAL));
    Do("until text No money is charged");
    Do("wait 0.5");

    const GUIRewardCollector& collector = *GlobalUIManager::Instance().rewardCollector;
    const auto shown = [&collector] { return std::stoi(collector.coin.item->amountText->Text()); };
    ASSERT_EQ(shown(), 60);
    Do("press Buy");
    std::vector<int> values{shown()};
    bool thanked = false;
    for (const double start = Time::Now(); Time::Now() - start < 6;)
    {
        Player().Step();
        thanked = thanked || Popup() == "Purchased Success Popup";
        if (shown() != values.back())
            values.push_back(shown());
        if (!thanked)
            EXPECT_EQ(shown(), 60) << "before the thanks";
    }
    EXPECT_TRUE(thanked);
    EXPECT_TRUE(std::ranges::is_sorted(values)) << fmt::format("{}", fmt::join(values, ", "));
    EXPECT_EQ(values.front(), 60);
    EXPECT_EQ(values.back(), 110);
    EXPECT_GT(values.size(), 5u) << "counted up as the coins landed";
}

} // namespace
} // namespace Lumo
