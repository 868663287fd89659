/*
 * Follows one level_rush event from its announcement through paid, doubled and skipped rewards to
 * its end. Steps fall due at 1, 2 and 4 wins and pay 7, 20 and 50 coins, which is where the
 * expected sums come from. Tests either win levels through the popups or write the saved event
 * directly and visit the map. Purse reads the counter on screen, while Gold is compared once the
 * rewards have landed.
 */
#include "core/PlayerPrefUtils.h"
#include "engine/scene/FrameLoop.h"
#include "event_screens/EventScenario.h"
#include "events/LiveEvents.h"
#include "events/SavedEvents.h"
#include "events/quests/GUIQuestRewardPopup.h"
#include "events/widgets/GUIEventProgressController.h"

namespace Lumo
{
namespace
{

class FollowsAQuest : public EventScenario
{
protected:
    FollowsAQuest()
    {
        Schedule({R"("name": "level_rush", "duration": 7200, "level_start": "900", "condition": [
            {"time": "1", "double_reward": 1, "reward": [{"name": "coin", "number": 7}, {"name": "rainbow", "number": 2}]},
            {"time": "2", "double_reward": 1, "reward": [{"name": "coin", "number": 20}]},
            {"time": "4", "reward": [{"name": "coin", "number": 50}]}])"});
    }

    /// Announced already, with nothing paid.
    void StandAt(int wins)
    {
        // The saved start is the present time, so the full 7200 seconds remain. Only the number of
        // wins differs between tests.
        Do(fmt::format(R"(set {{"active_events": "level_rush:900_900_{:.0f}_7200_0_{}_1"}})", options.utcSeconds,
                       wins));
        VisitMap();
    }
};

TEST_F(FollowsAQuest, FromItsAnnouncementToItsEnd)
{
    VisitMap();
    EXPECT_TRUE(ShowsExactly("Beat 4 levels and earn huge prizes!") && ShowsExactly("0/1"));
    Choose("Continue");
    WinFromThePopup();
    GoOn();
    EXPECT_TRUE(ShowsExactly("You beat 1 levels!") && ShowsExactly("7") && ShowsExactly("X2"));
    Choose("Collect");
    LetRewardsLand();
    EXPECT_EQ(Purse(), 7);
    EXPECT_EQ(Rainbows(), 2);

    WinFromThePopup();
    GoOn();
    Do("until text Double");
    Do("press Double");
    Do("wait 6");
    Choose("Close");
    // The video turns 20 coins into 40 and its offer goes away. With the 7 from the first step the
    // purse then holds 47.
    EXPECT_TRUE(ShowsExactly("40") && !Offers("Double"));
    Choose("Collect");
    LetRewardsLand();
    EXPECT_EQ(Purse(), 47);
    Dismiss();

    // Time runs out under the player's eyes.
    OpenPopup("Level Rush", "Popup_QuestEvent");
    EXPECT_TRUE(ShowsExactly("2/4"));
    // Two hours equal the event's whole duration, so it ends while its popup is still open.
    Pass(2 * HOUR);
    Do("until text Level Rush ended! Check back soon for more events!");
    Do("until popup Popup_EndEvent");
    Choose("Continue");
    Do("wait 2");
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(Offers("Level Rush"));
    VisitMap();
    // The end notice was answered above, so a new visit to the map must not bring it back.
    EXPECT_NE(Popup(), "Popup_EndEvent");
    EXPECT_EQ(Gold(), 47);
}

TEST_F(FollowsAQuest, ASkippedVideoDoublesNothing)
{
    StandAt(1);
    Do("until text Double");
    Do("press Double");
    Do("wait 1");
    Choose("Skip");
    // A skipped video also uses up the offer, so only the plain 7 coins are left to collect.
    EXPECT_FALSE(Offers("Double"));
    Choose("Collect");
    LetRewardsLand();
    EXPECT_EQ(Gold(), 7);
}

TEST_F(FollowsAQuest, AShowingWithNoStepDuePaysNothingAndCloses)
{
    StandAt(1);
    // Two showings are queued behind the one that is due: one for an event that is not scheduled,
    // one for a step the first popup will have paid. Both must close by themselves, so a single
    // Collect leads to the level popup.
    EventPrefsAttribute gone{.eventName = "save_babies"};
    GUIQuestRewardPopup::Queue(gone, {});
    GUIQuestRewardPopup::Queue(*LiveEvents().GetLevelRushEventAttribute(), {});
    Choose("Collect");
    LetRewardsLand();
    EXPECT_EQ(Popup(), "Popup_LevelSelect");
    EXPECT_EQ(Gold(), 7);
}

TEST_F(FollowsAQuest, QuittingAtAnyMomentNeitherLosesNorDoublesAStep)
{
    // What a frame has saved is what a player who quits there comes back to.
    const Tracked watcher;
    FrameLoop::OnFrameEnded().Subscribe(watcher, [] {
        // Coins owed after each number of paid steps: 7, then 7 + 20 = 27, then 27 + 50 = 77.
        // Checked at the end of each frame, this means progress and gold must change in the same
        // frame. Once the event is gone from the save there is nothing to compare.
        constexpr int PAID_AFTER[] = {0, 7, 27, 77};
        if (const auto saved = SavedEvents::LoadActivedEvents(); saved && !saved->empty())
            ASSERT_EQ(PlayerPrefUtils::GetInt("gold"), PAID_AFTER[saved->front().progress]);
    });

    // Three steps are due at once. The first popup is left without collecting.
    StandAt(4);
    EXPECT_TRUE(ShowsExactly("You beat 1 levels!"));
    // Leaving without Collect still counts as paid: the next popup praises 2 levels, and the total
    // reaches 77 with the first 7 in it.
    VisitMap();
    for (const char* praise : {"You beat 2 levels!", "You beat 4 levels!"})
    {
        Do("until popup Popup_QuestEventReward");
        EXPECT_TRUE(ShowsExactly(praise));
        Choose("Collect");
        LetRewardsLand();
    }
    EXPECT_EQ(Purse(), 77);
    Dismiss();
    EXPECT_FALSE(Offers("Level Rush"));
    VisitMap();
    EXPECT_EQ(Popup(), "") << "a completed event has no end notice";
    EXPECT_EQ(Gold(), 77);
}

TEST(StepBar, ShowsPagesOfFourThatOverlapByOne)
{
    struct Case
    {
        int steps, progress, first, size, floor;
    };
    // Steps at 10, 20, 30 and so on; a later page's bar starts at the step before it.
    for (const auto [steps, progress, first, size, floor] : {Case{0, 0, 0, 0, 0},
                                                             {3, 3, 0, 3, 0},
                                                             {4, 3, 0, 4, 0},
                                                             {8, 2, 0, 4, 0},
                                                             {8, 3, 3, 4, 30},
                                                             {8, 5, 3, 4, 30},
                                                             {8, 6, 4, 4, 40},
                                                             {8, 9, 4, 4, 40}})
    {
        EventRemoteData record;
        record.conditions.resize(steps);
        for (int i = 0; i < steps; ++i)
            record.conditions[std::size_t(i)].time = 10 * (i + 1);
        const auto page = GUIEventProgressController::PageOf(record, progress);
        // The subtraction gives an index only because the page is a view into the record's own
        // conditions, not a copy.
        EXPECT_EQ(page.data() - record.conditions.data(), first) << steps << " steps, at " << progress;
        EXPECT_EQ(std::ssize(page), size);
        EXPECT_EQ(GUIEventProgressController::PageFloor(record, progress), floor) << steps << " steps, at " << progress;
    }
}

} // namespace
} // namespace Lumo
