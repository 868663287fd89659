/*
 * Wins prepared levels with a single shot and checks the score with its bonus wherever it ends up:
 * in the save, in the sent event and on the end scene. One helper plays the winning shot and
 * returns the score as it stood at the win, from which the tests work out the final total. The
 * remaining tests cover replaying, leaving the end scene, skipping its count and a level without
 * goals.
 */
#include "board/rules/LevelData.h"
#include "core/DataManager.h"
#include "core/Utils.h"
#include "engine/ui/UiRect.h"
#include "level/GameManager.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/BoardStatusBar.h"
#include "scenario/LevelScenario.h"
#include "ui/overlay/GlobalUIManager.h"

#include <gmock/gmock.h>

namespace Lumo
{
namespace
{

class WinsALevel : public LevelScenario
{
protected:
    /// Gives the score before the leftover shots are counted.
    int Win()
    {
        Do("until aiming");
        LaunchInto(WinningCell());
        // The score has to be read as soon as this state is reached, before the end scene is
        // waited for.
        Player().Until("the win", [] { return GameManager::s_Instance->State() == GameState::Win; });
        const int score = Score();
        Do("until scene GameComplete");
        Do("wait 10");
        return score;
    }

    static bool ShowsBadge() { return Scenes::FindByName("Best Score"); }
    Json SavedResult() { return Setting(fmt::format("SAVE_LEVEL_{}", LEVEL)); }
};

TEST_F(WinsALevel, SevenShotsLeftAdd350ToTheSavedReportedAndShownScore)
{
    LevelData level = OneShotWins(8);
    // The score at the win lies below the second goal and passes it with the bonus, while the
    // third stays out of reach. Two stars therefore mean that the bonus was counted before the
    // stars.
    level.goalPointArray = {10, 800, 100'000};
    Load(level);
    const int beforeBonus = Win();
    ASSERT_LT(beforeBonus, 800) << "the second star is to depend on the bonus";
    // One of the eight shots wins, and the seven left give 50 each: 7 * 50 = 350.
    const int total = beforeBonus + 350;

    // The result is saved as the stars, a bar and the score.
    EXPECT_EQ(SavedResult().Text(), fmt::format("2|{}", total));
    EXPECT_EQ(Setting("SAVE_HIGHEST_LEVEL").Int(), LEVEL);
    ASSERT_EQ(Sent("game_complete").size(), 1u);
    EXPECT_EQ(Sent("game_complete")[0]["score"].Int(), total);
    EXPECT_EQ(Sent("game_complete")[0]["star"].Int(), 2);
    EXPECT_TRUE(ShowsExactly(Utils::FormatScore(total)));
    EXPECT_TRUE(ShowsBadge());
}

// A level may ask for a million shots: it gets the most that any gives, and however many are left at the win, the win
// is saved as it begins, with their bonus, and the end scene follows within seconds.
TEST_F(WinsALevel, AMillionShotsLeftAreSavedAtOnceAndEndWithinSeconds)
{
    Load(OneShotWins(1'000'000));
    Do("until aiming");
    EXPECT_EQ(LogCount("gives 1000000 shots, more than 999"), 1);
    EXPECT_EQ(Shots(), MAX_SHOTS);
    LaunchInto(WinningCell());
    Player().Until("the win", [] { return GameManager::s_Instance->State() == GameState::Win; });
    // The level is cut to the cap of 999 shots and one is fired, so the bonus is 998 * 50 =
    // 49,900.
    const int total = Score() + (MAX_SHOTS - 1) * 50;

    // Far too short for 998 shots to be counted off on screen, so a total saved by now cannot have
    // waited for the count.
    Do("wait 0.1");
    EXPECT_THAT(SavedResult().Text(), testing::EndsWith(fmt::format("|{}", total)));
    Player().Until("the end scene", [] { return Scenes::ActiveName() == SceneNames::GAME_COMPLETE; }, 10);
    Do("wait 10");
    ASSERT_EQ(Sent("game_complete").size(), 1u);
    EXPECT_EQ(Sent("game_complete")[0]["score"].Int(), total);
    EXPECT_TRUE(ShowsExactly(Utils::FormatScore(total)));
}

TEST_F(WinsALevel, AReplayThatScoresNoMoreEarnsNoBadge)
{
    Load(OneShotWins(1));
    Win();
    const Json first = SavedResult();

    Do("press Replay");
    Do("until scene GamePlay");
    Win();
    EXPECT_FALSE(ShowsBadge());
    // The same shot wins the same level, so the second result is no better and the saved one must
    // stay as it was.
    EXPECT_EQ(SavedResult(), first);
    EXPECT_EQ(Sent("replay").size(), 1u);
}

TEST_F(WinsALevel, TwoTapsOnNextLeaveOnce)
{
    Load(OneShotWins(1));
    Win();
    Do("press Next");
    // Sent straight after the first press, without a wait. Leaving twice would report a second
    // event or move the level on by two.
    Player().Execute("press Next");

    EXPECT_EQ(Sent("next").size(), 1u);
    EXPECT_EQ(Setting("current_lvl").Int(), LEVEL + 1);
    EXPECT_EQ(DataManager::nextAction, DataManager::Action::NEXT);
}

TEST_F(WinsALevel, ATapSkipsToAScoreThatEndsHoweverSmall)
{
    // The end scene is opened without a level having been won, so the score it shows is supplied
    // here and the transition screen is put away by hand.
    DataManager::LastPlayedScore = 7;
    Do("scene GameComplete");
    GlobalUIManager::Instance().HideTransitionScreen();
    Do("wait 1");
    EXPECT_FALSE(Offers("Next"));
    Do("tap 270 480");
    // "Next" was not on offer before the tap, so its appearance within this time comes from
    // skipping the count.
    Do("wait 0.9");
    EXPECT_TRUE(Offers("Next"));
    EXPECT_TRUE(ShowsExactly("7"));
}

TEST_F(WinsALevel, MissingGoalsLeaveTheStatusBarSound)
{
    LevelData level = OneShotWins(1);
    level.goalPointArray = {0, 0, 0};
    Open(level);
    // With every goal at zero the marks must stay at x = 0. A position that is not a number would
    // fail as well, since it equals nothing.
    for (const auto& mark : TheBoard().display->boardStatusBar->starMarks)
        EXPECT_EQ(mark.socket->AnchoredPosition().x, 0);
    Win();
}

} // namespace
} // namespace Lumo
