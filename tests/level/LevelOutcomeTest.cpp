/*
 * Checks what a finished level does to running events, saved results, the first gift and the
 * warning shown on quitting. The event tests share one set-up: an event made by Running starts at
 * 10 points with level 20 already counted, so level 21 is new to it. The tests keep the returned
 * event and read their results from it after the outcome has been applied.
 */
#include "level/LevelOutcome.h"

#include "core/DataManager.h"
#include "core/PlayerPrefUtils.h"
#include "events/EventRemoteConfigures.h"
#include "level/popups/GUIWarningLostProgressPopup.h"
#include "support/ServicesTest.h"

namespace Lumo
{
namespace
{

class LevelOutcomeTest : public ServicesTest
{
protected:
    /// It has 10 points and has counted level 20. Its steps are at 11 and 13 points.
    EventInstance Running(const std::string& name)
    {
        auto record = std::make_shared<EventRemoteData>(EventRemoteData{
            .name = name,
            .state = 1,
            .triggerLevels = {5},
            .conditions = {{.time = 11, .rewards = {{"coin", 4}}}, {.time = 13, .rewards = {{"rainbow", 1}}}}});
        running.configures.push_back(record);
        running.ConfigureAndSortAvailableEvents();
        // Hands back the very entry that sits in the active list, so a test sees the changes made
        // through the list and can prepare it as well.
        return running.activeEvents.emplace_back(std::make_shared<EventPrefsAttribute>(
            EventPrefsAttribute{.eventName = name, .triggeredLevel = 5, .levelStart = 20, .progressPoint = 10}));
    }

    EventRemoteConfigures running;
};

TEST_F(LevelOutcomeTest, AWinAdvancesEachEventOfItsModeOnce)
{
    using enum LevelMode;
    struct Case
    {
        const char* event;
        LevelMode mode;
        int points;
    };
    // All start from 10 points: save_babies adds the 6 babies for 16 and collect_star the 2 stars
    // for 12, while unlock_level ends on 21, the number of the level won. The daily quest gets to
    // 12 by counting both wins.
    const Case cases[] = {
        {"save_babies", NORMAL, 16},    {"collect_star", NORMAL, 12},         {"level_rush", NORMAL, 11},
        {"unlock_level", NORMAL, 21},   {"hot_streak", NORMAL, 11},           {"daily_quest", DAILY_QUEST, 12},
        {"climb_tree", CLIMB_TREE, 11}, {"treasure_hunt", TREASURE_HUNT, 11}, {"tourmanent", TOURNAMENT, 11}};
    for (const Case& test : cases)
        for (const LevelMode mode : {NORMAL, DAILY_QUEST, TREASURE_HUNT, CLIMB_TREE, TOURNAMENT})
        {
            // Starts each pair of event and mode from nothing, or points and events would pile up
            // from the rounds before.
            running = {};
            const EventInstance event = Running(test.event);
            // Only the daily quest counts the same level again.
            const LevelOutcome win{.level = 21, .mode = mode, .stars = 2, .savedBabies = 6};
            win.HandleWinEventsAndQuests(running);
            // The same win again. By now level 21 has been counted, so it must add nothing outside
            // the daily quest.
            win.HandleWinEventsAndQuests(running);
            EXPECT_EQ(event->progressPoint, mode == test.mode ? test.points : 10) << test.event << " in " << int(mode);
        }
}

TEST_F(LevelOutcomeTest, OnlyLosingANewMainLevelBreaksAStreak)
{
    const EventInstance streak = Running("hot_streak");
    LevelOutcome{.level = 21}.HandleWinEventsAndQuests(running);
    // The win takes the event from 10 to 11 points, which reaches its first step.
    EXPECT_EQ(streak->progress, 1);

    // Level 21 is already won, so losing it is no setback. The next loss is on a new level but in
    // another mode, and the points stay at 11 through both.
    LevelOutcome{.level = 21}.HandleLoseEventsAndQuests(running);
    LevelOutcome{.level = 22, .mode = LevelMode::CLIMB_TREE}.HandleLoseEventsAndQuests(running);
    EXPECT_EQ(streak->progressPoint, 11);

    LevelOutcome{.level = 22}.HandleLoseEventsAndQuests(running);
    EXPECT_EQ(streak->progressPoint, 0);
    EXPECT_EQ(streak->progress, 0);
    // The loss wipes the points but not the last level counted, so level 22 is still new.
    EXPECT_EQ(streak->levelStart, 21);
}

TEST_F(LevelOutcomeTest, OtherModesLeaveTheMainMapsResultsAlone)
{
    LevelOutcome{.level = 3, .score = 500, .stars = 1}.SaveWin();
    // Better than the first result in both stars and score, so it would replace it if modes shared
    // their records.
    LevelOutcome{.level = 3, .mode = LevelMode::DAILY_QUEST, .score = 900, .stars = 3}.SaveWin();
    LevelOutcome{.level = 8, .mode = LevelMode::TREASURE_HUNT, .score = 900, .stars = 3}.SaveWin();

    // Stars come first, then the score.
    EXPECT_EQ(PlayerPrefUtils::GetString("SAVE_LEVEL_3"), "1|500");
    EXPECT_FALSE(PlayerPrefUtils::HasKey("SAVE_LEVEL_8"));
    // Level 8 was won in another mode and must not raise this.
    EXPECT_EQ(DataManager::GetHighestLevel(), 3);
}

TEST_F(LevelOutcomeTest, TheFirstGiftIsEarnedOnce)
{
    constexpr auto GIFT = "SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT";
    LevelOutcome{.level = 2}.SaveWin();
    EXPECT_EQ(PlayerPrefUtils::GetInt(GIFT), 0);
    LevelOutcome{.level = 1}.SaveWin();
    EXPECT_EQ(PlayerPrefUtils::GetInt(GIFT), 1);

    // A value past 1 must survive another win, or the gift could be earned again.
    PlayerPrefUtils::SetInt(GIFT, 2);
    LevelOutcome{.level = 1}.SaveWin();
    EXPECT_EQ(PlayerPrefUtils::GetInt(GIFT), 2);
}

TEST_F(LevelOutcomeTest, TheQuitWarningSumsWhatAWinWouldBring)
{
    for (const char* name : {"level_rush", "save_babies", "hot_streak", "climb_tree"})
        Running(name);
    // Puts this event one step ahead, so the sum also covers one that is past its first reward.
    Running("collect_star")->progress = 1;

    using Rewards = std::vector<EventRewardData>;
    const auto atStake = [this](int level, std::optional<int> babies) {
        // The popup is given no level and takes the selected one, so it has to be set before the
        // call.
        DataManager::SetSelectedLevel(level);
        return GUIWarningLostProgressPopup::GetRewardsWithEvents(running, babies);
    };
    // Equal rewards are merged into one entry, 4 + 4 = 8 coins. Without a count of babies, 4 of
    // them drop out, and for level 20, which is already counted, nothing is at stake.
    EXPECT_EQ(atStake(21, 4), (Rewards{{"coin", 8}, {"rainbow", 1}}));
    EXPECT_EQ(atStake(21, std::nullopt), (Rewards{{"coin", 4}, {"rainbow", 1}}));
    EXPECT_EQ(atStake(20, 4), Rewards{});
}

} // namespace
} // namespace Lumo
