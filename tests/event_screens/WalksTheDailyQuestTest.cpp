/*
 * Takes a player through the steps of the daily quest: a step is skipped for coins or won as a
 * level, its reward is claimed, and the next step comes after a wait or a second payment. The
 * tests follow the balance and the footer's texts from one state to the next. One test instead
 * measures rectangles on screen, to check that the reward bubble covers no other step.
 */
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "event_screens/EventScenario.h"
#include "events/daily_quest/GUIDailyQuestPopup.h"

namespace Lumo
{
namespace
{

class WalksTheDailyQuest : public EventScenario
{
protected:
    void Begin(int gold, int levelStart = WON)
    {
        // The doubled braces are single ones after fmt. Skipping costs 10, 0 and 13 coins for the
        // three steps, and 6 for a wait of an hour.
        Schedule({fmt::format(R"("name": "daily_quest", "duration": 604800, "level_start": "{}",
            "time_to_next_quest": 3600, "skip_waiting_next_quest_coin": 6, "condition": [
            {{"time": "1", "skip_quest_coin": 10, "reward": [{{"name": "coin", "number": 4}}]}},
            {{"time": "2", "skip_quest_coin": 0, "reward": [{{"name": "rainbow", "number": 1}}]}},
            {{"time": "3", "skip_quest_coin": 13, "reward": [{{"name": "coin", "number": 30}}]}}])",
                              levelStart)});
        ShipEasyLevel("level_daily_quest_1");
        ShipEasyLevel("level_daily_quest_2");
        Do(fmt::format(R"(set {{"gold": {}}})", gold));
        VisitMap();
    }

    /// All that can be seen of the footers.
    std::string Footer()
    {
        std::string footer;
        // The labels are joined in the order of this list, not by their place on screen; "Skip"
        // stands for paying for a step as well as for a wait.
        for (const char* text : {"Claim", "Next quest in", "Skip", "Play"})
            if (ShowsExactly(text))
                footer += fmt::format("[{}]", text);
        return footer;
    }

    void Claim()
    {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(Footer(), "[Claim]");
        Do("press Claim");
        LetRewardsLand();
    }
};

TEST_F(WalksTheDailyQuest, BySkippingPlayingAndWaiting)
{
    Begin(40);
    EXPECT_EQ(Footer(), "[Skip][Play]");
    Choose("Skip");
    EXPECT_EQ(Gold(), 30);
    Claim();
    EXPECT_EQ(Purse(), 34);

    Pass(HOUR - 60);
    EXPECT_EQ(Footer(), "[Next quest in][Skip]");
    Pass(60);
    EXPECT_EQ(Footer(), "[Play]") << "this step has no price";

    Choose("Play");
    WinFromThePopup();
    GoOn();
    EXPECT_TRUE(ShowsExactly("You completed daily quest!"));
    Choose("Collect");
    LetRewardsLand();
    EXPECT_EQ(Rainbows(), 1);
    // The quest's level has its own file and must not count as progress on the map.
    EXPECT_EQ(Setting("SAVE_HIGHEST_LEVEL").Int(), WON);

    EXPECT_EQ(Footer(), "[Next quest in][Skip]");
    Choose("Skip");
    // 34 - 6 for the wait = 28, then - 13 for the third step = 15, and its reward of 30 makes 45.
    EXPECT_EQ(Purse(), 28);
    EXPECT_EQ(Footer(), "[Skip][Play]");
    Choose("Skip");
    EXPECT_EQ(Purse(), 15);
    Pass(2 * HOUR); // The countdown that was skipped must not bring its footer back.
    Claim();
    EXPECT_EQ(Gold(), 45);
    EXPECT_EQ(Footer(), "");
    EXPECT_EQ(Setting("active_events").Text(), "");
}

TEST_F(WalksTheDailyQuest, WithTooFewCoinsASkipOnlyOpensTheShop)
{
    Begin(10);
    Choose("Skip");
    Claim();
    const Json before = Setting("active_events");
    // The first skip took all 10 coins and the claim gave 4, too few for the 6 that ending the
    // wait costs.
    OpenPopup("Skip", "IAP Shop Popup");
    Dismiss();
    Do("until popup Popup_DailyQuest");
    EXPECT_EQ(Footer(), "[Next quest in][Skip]");
    EXPECT_EQ(Gold(), 4);
    EXPECT_EQ(Setting("active_events"), before);
}

TEST_F(WalksTheDailyQuest, WithABubbleThatHidesNoOtherStepOfTheWeek)
{
    std::string steps;
    // Each step costs 1 coin to skip and 1 for the wait, and pays 2, so 40 coins last for the
    // week.
    for (int step = 1; step <= 7; ++step)
        steps += fmt::format(R"({}{{"time": "{}", "skip_quest_coin": 1, "reward": [{{"name": "coin", "number": 2}}]}})",
                             step > 1 ? "," : "", step);
    Schedule({fmt::format(R"("name": "daily_quest", "duration": 604800, "level_start": "{}", "time_to_next_quest": 60,
        "skip_waiting_next_quest_coin": 1, "condition": [{}])",
                          WON, steps)});
    Do(R"(set {"gold": 40})");
    VisitMap();

    const GUIDailyQuestPopup& popup = *Scenes::Find<GUIDailyQuestPopup>();
    for (int step = 1; step <= 7; ++step)
    {
        Do("wait 2");
        const Rect bubble = UiRect::Of(popup.rewardBubble->GetInChildren<Image>()->Owner()).WorldRect();
        std::vector<Rect> prizes;
        for (const GUIDailyQuestNode* node : Scenes::FindAll<GUIDailyQuestNode>())
            prizes.push_back(UiRect::Of(node->nodeImage->Owner()).WorldRect());
        // The bubble's tail points at the step that it tells of.
        const Vec2 tail{bubble.Center().x, bubble.min.y};
        // The step being told of may touch the bubble, so the prize nearest to the tail is taken
        // out before the count.
        std::erase(prizes, *std::ranges::min_element(
                               prizes, {}, [tail](const Rect& prize) { return Distance(prize.Center(), tail); }));
        EXPECT_EQ(std::ranges::count_if(prizes,
                                        [&bubble](const Rect& prize) {
                                            const Vec2 covered = bubble.Intersection(prize).Size();
                                            return covered.x * covered.y > 0;
                                        }),
                  0)
            << "over step " << step;
        if (step < 7)
        {
            Choose("Skip");
            Claim();
            Choose("Skip");
        }
    }
}

TEST_F(WalksTheDailyQuest, OnlyOnceItIsUnlocked)
{
    // WON is 900, so the quest opens two levels later, at 902.
    Begin(40, WON + 2);
    OpenPopup("Daily Quest", "Popup_DailyQuest");
    EXPECT_TRUE(ShowsExactly("Unlock Daily Quest at chapter 902!"));
    EXPECT_EQ(Footer(), "");
}

} // namespace
} // namespace Lumo
