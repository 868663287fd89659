/*
 * Checks how events start, advance, end and survive a restart, without playing any scene. A test
 * loads event records, sets the highest level won through RunningAt(), which also lets the
 * scheduler pick the running events, and reports wins and losses through Win() and Lose(). Running
 * events are saved together under "active_events", separated by bars, and ended ones leave their
 * trigger levels under "ids_ended_event_" and their name. Several tests compare or plant these
 * texts directly, so a change of the format shows up here.
 */
#include "core/DataManager.h"
#include "core/PlayerPrefUtils.h"
#include "engine/core/Clock.h"
#include "events/EventRemoteConfigures.h"
#include "events/list/GUIUpComingEvents.h"
#include "level/LevelOutcome.h"
#include "support/ConfiguredTest.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Lumo
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int HOUR = SECONDS_PER_HOUR;

/// Steps at 1, 2 and 3 points, which pay 1, 2 and 3 coins.
std::string Event(std::string_view name, std::string_view levels, int priority = -1, int duration = HOUR)
{
    // By default the priority of -1 lets an event run beside the groups that take turns; a
    // duration of -1 sets no time limit.
    return fmt::format(
        R"({{"name": "{}", "state": 1, "level_start": "{}", "priority": {}, "duration": {}, "condition": [
        {{"time": 1, "reward": [{{"name": "coin", "number": 1}}]}},
        {{"time": 2, "reward": [{{"name": "coin", "number": 2}}]}},
        {{"time": 3, "reward": [{{"name": "coin", "number": 3}}]}}]}})",
        name, levels, priority, duration);
}

std::vector<std::string> Names(const std::vector<EventInstance>& instances)
{
    std::vector<std::string> names;
    for (const EventInstance& instance : instances)
        names.push_back(fmt::format("{}@{}", instance->eventName, instance->triggeredLevel));
    return names;
}

class Scheduler : public ConfiguredTest
{
protected:
    static EventRemoteConfigures& Events() { return Config().EventConfigures(); }

    void Load(std::initializer_list<std::string> records)
    {
        data.Write("Config/EventRemoteConfig.json",
                   fmt::format(R"({{"event_config": [{}]}})", fmt::join(records, ",")));
        LoadConfiguration();
    }
    void Relaunch()
    {
        Restart();
        LoadConfiguration();
    }
    /// As on opening the map with that level won.
    static std::vector<std::string> RunningAt(int highestLevel)
    {
        DataManager::SetHighestPlayedLevel(highestLevel);
        Events().ConfigureActiveEvents();
        return Names(Events().activeEvents);
    }
    static void Win(int level) { LevelOutcome{.level = level}.HandleWinEventsAndQuests(Events()); }
    static void Lose(int level) { LevelOutcome{.level = level}.HandleLoseEventsAndQuests(Events()); }
};

TEST_F(Scheduler, AnEventStartsAdvancesSurvivesARestartAndEndsOnce)
{
    Load({Event("level_rush", "5")});
    EXPECT_THAT(RunningAt(4), IsEmpty());
    EXPECT_THAT(RunningAt(5), ElementsAre("level_rush@5"));

    Events().GetLevelRushEventAttribute()->startTime = START_TIME + 0.25;
    // Levels 3 and 5 are not past the trigger and the second 6 is a repeat, so only 6 and 7 give
    // points: 2 in all.
    for (const int level : {3, 5, 6, 6, 7})
        Win(level);
    // Trigger level, last level counted, start, duration, progress and points, then one more
    // number.
    const std::string saved = "level_rush:5_7_1799064000.25_3600_0_2_0";
    EXPECT_EQ(PlayerPrefUtils::GetString("active_events"), saved);

    Relaunch();
    EXPECT_EQ(Events().GetLevelRushEventAttribute()->progressPoint, 2);
    EXPECT_EQ(PlayerPrefUtils::GetString("active_events"), saved);

    Clock::Jump(HOUR + 1);
    EXPECT_THAT(RunningAt(7), IsEmpty());
    EXPECT_THAT(RunningAt(8), IsEmpty());
    EXPECT_THAT(Names(Events().justEndedEvents), ElementsAre("level_rush@5"));
    EXPECT_EQ(PlayerPrefUtils::GetString("ids_ended_event_level_rush"), "5");

    Relaunch();
    // The trigger at 5 is used up for good, and the news of the end is not repeated after a
    // restart.
    EXPECT_THAT(RunningAt(99), IsEmpty());
    EXPECT_THAT(Events().justEndedEvents, IsEmpty());
}

TEST_F(Scheduler, TheLatestTriggerReachedStartsAndEarlierOnesNeverDo)
{
    Load({Event("collect_star", "5,10,20"), Event("collect_star", "8")});
    EXPECT_THAT(RunningAt(12), ElementsAre("collect_star@10"));
    // Once the event of trigger 10 is over, 5 and 8 are behind it and stay unused; only 20 starts
    // it anew.
    Clock::Jump(HOUR + 1);
    EXPECT_THAT(RunningAt(19), IsEmpty());
    EXPECT_THAT(RunningAt(20), ElementsAre("collect_star@20"));
}

TEST_F(Scheduler, TheGroupOfTheLatestTriggerReachedHasTheFirstTurn)
{
    Load({Event("collect_star", "3,8", 1), Event("level_rush", "5", 2)});
    EXPECT_THAT(RunningAt(9), ElementsAre("collect_star@8"));
}

TEST_F(Scheduler, PriorityGroupsTakeTurns)
{
    // A positive priority makes a group that runs together, as save_babies and level_rush do;
    // events of priority 0 run one at a time. At level 10 groups 1 and 2 have both reached trigger
    // 10, and the lower number goes first. The later turns go by the latest trigger: 12, then 11,
    // then group 2 with 10. The bank with -1 runs alongside without a time limit, and the tree
    // with -2 never starts.
    Load({Event("level_rush", "3", 2), Event("save_babies", "10", 2), Event("collect_star", "10", 1),
          Event("hot_streak", "12", 0), Event("climb_tree", "11", 0), Event("piggy_bank", "11", -1, -1),
          Event("money_tree", "1", -2)});
    const auto nextTurn = [] {
        Clock::Jump(HOUR + 1);
        return RunningAt(12);
    };
    EXPECT_THAT(RunningAt(10), ElementsAre("collect_star@10"));
    EXPECT_THAT(RunningAt(12), ElementsAre("piggy_bank@11", "collect_star@10"));
    EXPECT_THAT(nextTurn(), ElementsAre("piggy_bank@11", "hot_streak@12"));
    EXPECT_THAT(nextTurn(), ElementsAre("piggy_bank@11", "climb_tree@11"));
    EXPECT_THAT(nextTurn(), ElementsAre("piggy_bank@11", "save_babies@10", "level_rush@3"));
    EXPECT_THAT(nextTurn(), ElementsAre("piggy_bank@11"));
}

TEST_F(Scheduler, OnlyATimedEventThatIsNoStreakEndsByCompletionAndWithoutANotice)
{
    // Progress 3 means that all three steps are collected. level_rush has a duration and leaves;
    // hot_streak is a streak and collect_star has no time limit, so both stay.
    Load({Event("level_rush", "0"), Event("hot_streak", "0"), Event("collect_star", "0", -1, -1)});
    for (const EventInstance& instance : Events().activeEvents)
        instance->progress = 3;
    Events().SaveActivedEvents();
    EXPECT_THAT(RunningAt(1), ElementsAre("hot_streak@0", "collect_star@0"));
    EXPECT_THAT(Events().justEndedEvents, IsEmpty());
}

TEST_F(Scheduler, UnlockLevelPaysNothingForLevelsAlreadyPassed)
{
    // The level is set before loading, so the event begins with the steps for levels 1 and 2
    // already counted as collected.
    DataManager::SetHighestPlayedLevel(2);
    Load({Event("unlock_level", "0")});
    const EventInstance unlock = Events().GetUnlockLevelEventAttribute();
    EXPECT_EQ(unlock->progress, 2);
    EXPECT_FALSE(Events().GetEventByAttribute(unlock)->CanGetReward(unlock->progress, unlock->progressPoint));
}

TEST_F(Scheduler, AStreakCarriesItsRewardUntilANewLevelIsLost)
{
    Load({Event("hot_streak", "5")});
    RunningAt(5);
    Win(6);
    Win(7);
    // Losing a level that was already won leaves the streak alone; the reward is that of step 2
    // only, not 1 + 2 coins.
    Lose(4);
    RunningAt(7);
    EXPECT_EQ(Events().GetStreakEventAttribute()->progress, 2);
    EXPECT_THAT(Events().GetStreakEventAttribute()->rewards, ElementsAre(EventRewardData{"coin", 2}));

    Lose(8);
    RunningAt(7);
    EXPECT_EQ(Events().GetStreakEventAttribute()->progress, 0);
    EXPECT_EQ(Events().GetStreakEventAttribute()->progressPoint, 0);
}

TEST_F(Scheduler, TheTwoNearestEventsCanBeBoughtEarlyButOnlyOnce)
{
    Load({Event("level_rush", "30,9", 1), Event("save_babies", "2,20", 1), Event("hot_streak", "15"),
          Event("money_tree", "40"), Event("daily_quest", "6"), Event("collect_star", "7", 2)});
    RunningAt(5);
    const std::vector<EventInstance> upcoming = Events().FindUpComingEvents();
    EXPECT_THAT(Names(upcoming), ElementsAre("hot_streak@15", "level_rush@30"));

    Events().UnlockUpComingEvent(upcoming[0]);
    Events().UnlockUpComingEvent(upcoming[0]);
    EXPECT_THAT(RunningAt(5), ElementsAre("hot_streak@15", "save_babies@2"));
}

TEST_F(Scheduler, AnEventBoughtEarlyThatBeginsOfItselfMeanwhileRunsItsWholeTimeFromThePurchase)
{
    Load({Event("level_rush", "9", 1)});
    RunningAt(5);
    const std::vector<EventInstance> upcoming = Events().FindUpComingEvents();
    ASSERT_THAT(Names(upcoming), ElementsAre("level_rush@9"));
    RunningAt(9);
    // The event has begun by itself at level 9 and has one second left when the purchase comes.
    // The purchase restarts its hour, so 3599 seconds later it still runs.
    Clock::Jump(HOUR - 1);

    UnlockEarly(upcoming[0]);
    Clock::Jump(HOUR - 1);
    EXPECT_THAT(RunningAt(9), ElementsAre("level_rush@9"));
}

TEST_F(Scheduler, AnUnreadableEntryIsSkippedAndTheOthersLoad)
{
    // Only hot_streak can be used: the others are malformed, hold a negative progress and a start
    // of 0, or name an event that is not configured. Its own numbers go past the three steps, and
    // the reward is that of the last.
    PlayerPrefUtils::SetString("active_events", "junk|level_rush:5_x|hot_streak:5_9_1799064000_-1_999_4_1|"
                                                "save_babies:5_5_0_-1_-7_0_0|gone:1_1_0_-1_0_0_0");
    PlayerPrefUtils::SetString("ids_ended_event_climb_tree", "12,x,5");
    Load({Event("level_rush", "5"), Event("hot_streak", "5"), Event("save_babies", "5")});

    EXPECT_THAT(Names(Events().activeEvents), ElementsAre("hot_streak@5"));
    EXPECT_THAT(Events().activeEvents[0]->rewards, ElementsAre(EventRewardData{"coin", 3}));
    EXPECT_EQ(Events().GetHighestLevelOfEndedEvent("climb_tree"), 12);
    EXPECT_TRUE(Events().CheckIfIsEndedEvent("climb_tree", 5));
}

// Begun in a run with the clock decades ahead, an event runs its hour from now, and then makes way for the next.
TEST_F(Scheduler, AnEventSavedFarAheadRunsItsTimeFromNow)
{
    // Kept in long long, as 73 years are 2,302,128,000 seconds, more than a 32-bit int can hold.
    constexpr long long DECADES_AHEAD = 1799064000LL + 73LL * 365 * SECONDS_PER_DAY;
    PlayerPrefUtils::SetString("active_events", fmt::format("level_rush:5_5_{}_3600_0_0_0", DECADES_AHEAD));
    Load({Event("level_rush", "5", 0), Event("collect_star", "5", 0)});
    EXPECT_THAT(RunningAt(5), ElementsAre("level_rush@5"));
    EXPECT_NEAR(Events().GetLevelRushEventAttribute()->startTime, Clock::UtcSeconds(), 60);
    // The eight digits match a start within the 100 seconds from 1799064000, and so leave room for
    // the time that the test takes.
    EXPECT_THAT(PlayerPrefUtils::GetString("active_events"), testing::StartsWith("level_rush:5_5_17990640"));
    EXPECT_EQ(LogCount("The event level_rush was saved at 2099"), 1);

    Clock::Jump(HOUR + 1);
    EXPECT_THAT(RunningAt(5), ElementsAre("collect_star@5"));
}

// A saved value with thousands of copies of one event once kept the start busy for minutes, saving them all again for
// each copy that the map announced.
TEST_F(Scheduler, AnEventSavedManyTimesOverRunsOnce)
{
    std::string saved = "level_rush:5_5_1799064000_3600_0_0_0";
    // Together with the first entry this makes 2,001, of which one stays and 2,000 are reported.
    for (int copy = 0; copy < 2'000; ++copy)
        saved += "|level_rush:5_5_1799064000_3600_0_0_0";
    PlayerPrefUtils::SetString("active_events", saved);
    Load({Event("level_rush", "5, 9")});
    EXPECT_THAT(Names(Events().activeEvents), ElementsAre("level_rush@5"));
    EXPECT_EQ(PlayerPrefUtils::GetString("active_events"), "level_rush:5_5_1799064000_3600_0_0_0");
    EXPECT_EQ(LogCount("Left out 2000 entries of \"active_events\""), 1);
}

TEST_F(Scheduler, AnOlderSaveIsTakenOver)
{
    // An older save had one key for each event. Numbers that the short entry lacks become 0,
    // collect_star's are put into the new order, and save_babies is not carried over.
    PlayerPrefUtils::SetString("event_level_rush_5", "5_6_1799064000_3600_1");
    PlayerPrefUtils::SetString("event_collect_star_5", "5_8_1799064000_-1_1_1_0_2");
    PlayerPrefUtils::SetString("event_save_babies_5", "5_6_1799064000_3600_1_1_1");
    Load({Event("level_rush", "5"), Event("collect_star", "5"), Event("save_babies", "5")});
    EXPECT_EQ(PlayerPrefUtils::GetString("active_events"),
              "collect_star:5_8_1799064000_-1_1_2_1|level_rush:5_6_1799064000_3600_1_0_0");
}

} // namespace
} // namespace Lumo
