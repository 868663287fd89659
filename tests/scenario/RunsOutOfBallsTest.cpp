/*
 * Levels that cannot be won are played until the balls run low or run out, and the two offers of
 * more balls are taken, declined or left unpaid. `RunOut` leads to the popup after the last miss,
 * `OpenBag` to the bag that comes out earlier, and gold, shots and analytics events show what each
 * answer did.
 */
#include "cannon/CannonManager.h"
#include "cannon/CatAnimation.h"
#include "cannon/MoreBallsBagController.h"
#include "engine/core/Time.h"
#include "level/hud/BoardGUIManager.h"
#include "scenario/LevelScenario.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo
{
namespace
{

class RunsOutOfBalls : public LevelScenario
{
protected:
    void RunOut()
    {
        Open(Hopeless(1));
        Miss();
        Do("until popup OutOfMove Popup");
    }

    static bool BagIsOut() { return TheBoard().moreBallsBag->State() == MoreBallsBagController::BagState::IDLE; }

    // The bag has to be out already. Waiting for aiming first lets the turn that brought it
    // finish.
    void OpenBag()
    {
        Do("until aiming");
        Do("wait 1");
        OpenPopup("More Balls Bag", "More Moves Popup");
    }
};

TEST_F(RunsOutOfBalls, PaysTheFirstPriceThenRefusesTheSecond)
{
    Do(R"(set {"gold": 100})");
    RunOut();
    EXPECT_TRUE(ShowsExactly("Buy 2 balls") && ShowsExactly("11"));
    Do("press Buy");
    // Sent through `Execute`, since `Do` would throw if this tap is refused. One price of 11 is
    // taken from 100, leaving 89.
    Player().Execute("press Buy"); // An impatient second tap costs nothing.
    Do("until aiming");
    EXPECT_EQ(Gold(), 89);
    EXPECT_EQ(Shots(), 2);
    EXPECT_EQ(Sent("out_of_move").size(), 1u);

    Miss();
    Miss();
    Do("until popup OutOfMove Popup");
    EXPECT_TRUE(ShowsExactly("Buy 4 balls") && ShowsExactly("23"));
    EXPECT_FALSE(Offers("Watch Video"));

    Do("press Close");
    // Polling works because `Sent` keeps the events it has collected. The time is taken right
    // after, to measure the second between the loss and the next popup.
    Player().Until("the loss", [this] { return !Sent("game_over").empty(); });
    const double lostAt = Time::Now();
    Player().Until("a popup", [] { return TheBoard().display->popupManager->ScreenQueueCount() > 0; });
    EXPECT_NEAR(Time::Now() - lostAt, 1, 0.05);
    Do("until popup Lose Popup");
    EXPECT_EQ(Sent("game_over").size(), 1u);
    EXPECT_EQ(Gold(), 89);
}

// With 10 gold against a price of 11, `Buy` leads to buying coins, which fails offline. Going back
// must return to the offer, with no loss reported until it is closed.
TEST_F(RunsOutOfBalls, IsStillAnsweredAfterTryingToBuyCoinsOffline)
{
    Do(R"(set {"gold": 10})");
    RunOut();
    Do("online off");
    OpenPopup("Buy", "No Connection Popup");
    Do("back");
    Do("until popup OutOfMove Popup");
    EXPECT_TRUE(Sent("game_over").empty());

    OpenPopup("Close", "Lose Popup");
    EXPECT_EQ(Gold(), 10);
}

TEST_F(RunsOutOfBalls, GetsBallsOnlyForAVideoWatchedToItsEnd)
{
    RunOut();
    Do("press Watch Video");
    Do("wait 1");
    Choose("Skip");
    EXPECT_EQ(Popup(), "OutOfMove Popup");

    Do("wait 5");
    Do("press Watch Video");
    Do("wait 6");
    Do("press Close");
    Do("until aiming");
    EXPECT_EQ(Shots(), 1);
}

TEST_F(RunsOutOfBalls, IsOfferedADefaultWhenThePricesAreMissing)
{
    data.Write("Config/OutOfMoveConfig.json", R"({"out_of_move": []})");
    data.Write("Config/MoreMovesConfig.json", R"({"add_10_bubbles": []})");
    RunOut();
    EXPECT_TRUE(ShowsExactly("Buy 5 balls"));
    EXPECT_FALSE(BagIsOut());
}

// The bag comes out when the second miss leaves 3 of 5 shots. Buying adds 10, hence 13, and costs
// 14 of the 20 gold.
TEST_F(RunsOutOfBalls, TheBagComesAtItsThresholdAndStaysWhenDeclined)
{
    Do(R"(set {"gold": 20})");
    Open(Hopeless(5));
    Miss();
    EXPECT_FALSE(BagIsOut());
    Miss();
    EXPECT_TRUE(BagIsOut());
    EXPECT_TRUE(TheBoard().cannon->cat->beGonnaLose);

    OpenBag();
    Choose("Close");
    EXPECT_TRUE(BagIsOut());

    OpenBag();
    Do("press Buy");
    Do("wait 3");
    EXPECT_EQ(Shots(), 13);
    EXPECT_EQ(Gold(), 6);
    EXPECT_FALSE(BagIsOut());
    EXPECT_FALSE(TheBoard().cannon->cat->beGonnaLose);
}

TEST_F(RunsOutOfBalls, TheFirstBagIsFreeAndIsRemembered)
{
    Open(Hopeless(4));
    // The 5 gold would not pay for a bag, so 13 shots with the gold untouched show that this one
    // was free.
    Do(R"(set {"gold": 5, "save_has_shows_more_moves_before": 0})");
    Miss();
    OpenBag();
    Do("wait 1");
    Do("press Free");
    Do("wait 3");
    EXPECT_EQ(Shots(), 13);
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(Setting("save_has_shows_more_moves_before").Int(), 1);
}

} // namespace
} // namespace Lumo
