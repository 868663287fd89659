/*
 * Follows a player through the ways of losing a level or backing out of it: quitting, resuming,
 * retrying, and refusing or paying at the death bubble popup. Most tests open a level that no shot
 * wins, spend a shot or two, and then compare the game's state, the popup on show and the
 * analytics events sent. The amounts paid rest on the prices that the base fixture writes.
 */
#include "core/DataManager.h"
#include "scenario/LevelScenario.h"

namespace Lumo
{
namespace
{

class LosesALevel : public LevelScenario
{
protected:
    /// The winning shot touches two death balls as well.
    void PopDeathBalls()
    {
        // The shot into cell (2, 5) lands between the two x balls and also touches the group that
        // holds the baby, so the target is reached in the same turn that sets off the death balls.
        LevelData level = Draw(R"(. . . R R R R R . . .
                                   . . . R Rs R R . . .
                                  . . . . x . x . . . .)",
                               "R");
        level.targetBallAmount = 1;
        Open(level);
        LaunchInto(Cell(2, 5));
        Do("until popup Death Bubble Popup");
    }
};

TEST_F(LosesALevel, QuittingAndResumingChangesNothing)
{
    Open(Hopeless(9));
    Miss();
    Do("wait 1");
    // Both records are taken after a miss, so that a way back which restarted the level would show
    // up as a difference.
    const Json level = State()["level"];
    const Json settings = Do("get")["settings"];

    for (const char* wayBack : {"press Resume", "press Close", "back"})
    {
        OpenPopup("Quit Level", "Quit Ingame Popup");
        Do(wayBack);
        Do("wait 1");
        EXPECT_EQ(Popup(), "") << wayBack;
    }
    EXPECT_EQ(State()["level"], level);
    EXPECT_EQ(Do("get")["settings"], settings);
    EXPECT_TRUE(Sent("game_over").empty() && Sent("back").empty());
    Miss();
    // Of 9 shots, one was missed before the popups and one after, which leaves 7: the level can
    // still be played and resuming cost nothing.
    EXPECT_EQ(Shots(), 7);
}

TEST_F(LosesALevel, TheBackKeyAsksWhatTheCrossAsks)
{
    Open(Hopeless(9));
    Miss();
    Do("back");
    Do("until popup Quit Ingame Popup");
    Do("back");
    Do("wait 1");
    EXPECT_EQ(Popup(), "");
    // Opening and closing the popup by key sends no "back" event; the event comes only once the
    // player really quits.
    EXPECT_TRUE(Sent("back").empty());
    EXPECT_EQ(Shots(), 8);

    Do("back");
    Do("until popup Quit Ingame Popup");
    OpenPopup("Quit", "Lose Popup");
    EXPECT_EQ(Sent("back").size(), 1u);
    EXPECT_EQ(Sent("game_over").size(), 1u);
}

TEST_F(LosesALevel, GivesUpAndTriesAgainFromTheStart)
{
    Open(Hopeless(9));
    // Recorded before the miss, so the retry has to bring back the full board and all 9 shots.
    const Json fresh = State()["level"];
    Miss();
    GiveUp();
    ASSERT_EQ(Sent("back").size(), 1u);
    EXPECT_EQ(Sent("back")[0]["screen"].Text(), "ingame");
    EXPECT_EQ(Sent("game_over").size(), 1u);

    OpenPopup("Retry", "Popup_LevelSelect");
    OpenPopup("Play", "Objective Popup");
    Do("until aiming");
    EXPECT_EQ(State()["level"], fresh);
}

TEST_F(LosesALevel, RetriesWithTheBoosterOfAVideo)
{
    data.Write("Config/RewardedVideoConfig.json", R"({"rewarded_videos": [{"mode": "normal", "data": [
        {"screen": "retry_with_booster", "items": [{"type": "add_plus_ball", "level": "9001"}]}]}]})");
    Open(Hopeless(9));
    // The level has no such ball of its own, so the one counted after the retry must be the
    // video's gift.
    EXPECT_EQ(CountBalls(BallType::AddMovesBall), 0);
    GiveUp();

    Do("press With booster");
    Do("wait 6");
    OpenPopup("Close", "Objective Popup");
    Do("until aiming");
    EXPECT_EQ(CountBalls(BallType::AddMovesBall), 1);
    ExpectBoardInOrder();
}

TEST_F(LosesALevel, ANewcomerCannotLeaveTheFirstLevel)
{
    Open(Hopeless(9));
    // Set after opening, because the level on the board is the test's own; only the number the
    // game takes as selected becomes 1.
    DataManager::SetSelectedLevel(1);
    GiveUp();
    EXPECT_FALSE(Offers("Close"));
    Do("back");
    Do("wait 1");
    EXPECT_EQ(Popup(), "Lose Popup");
}

TEST_F(LosesALevel, RefusingTheDeathBubbleLosesEvenWithTheTargetReached)
{
    PopDeathBalls();
    // Without this check the loss below could be the ordinary one, with the target not reached.
    ASSERT_TRUE(Logic().DidReachFinalTarget());
    OpenPopup("Close", "Lose Popup");
    EXPECT_TRUE(Sent("game_complete").empty());
}

TEST_F(LosesALevel, OnePaymentChasesAwayAllOfATurnsDeathBubbles)
{
    Do(R"(set {"gold": 30})");
    PopDeathBalls();
    Do("press Buy");
    Do("until scene GameComplete");
    // 30 - 11 = 19, so one price covers both death balls; paying for each would leave 8.
    EXPECT_EQ(Gold(), 19);
}

} // namespace
} // namespace Lumo
