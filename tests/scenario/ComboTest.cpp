/*
 * Plays the four characters that fill up as their colours pop and give power-ups for the cannon.
 * Tests fill a character by shots or directly, tap it, wait for the power-up to land, and then
 * look at the loaded ball, the count of shots and the board. Several tap, swap or release while a
 * flight or a turn is still under way, where the order of events matters. Comparisons of the
 * preview with the shot use the real aim by finger.
 */
#include "board/BoardScaler.h"
#include "board/balls/BaseBallView.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonDisplay.h"
#include "cannon/CannonManager.h"
#include "cannon/aim/BoosterRangeController.h"
#include "combo/ComboCharacterDisplay.h"
#include "combo/ComboKind.h"
#include "combo/ComboManager.h"
#include "engine/render/Camera.h"
#include "level/GameManager.h"
#include "scenario/BoardScenario.h"

#include <set>

namespace Lumo
{
namespace
{

using enum PowerUpType;
using CharacterState = Combo::ComboCharacterDisplay::State;

// Each pair hangs with an empty cell below and between its two balls, so one shot of its colour
// makes three.
constexpr auto PAIRS = R"(
    B B B B B B B B B B B
     O O G G R R V V B B)";

constexpr auto WALL = R"(
    B G O R V B G O R V B
     O R V B G O R V B G
    B G O R V B G O R V B
     O R V B G O R V B G
    B G O R V B G O R V B
     O R V B G O R V B G
    B G O R V 0:i R O R V B
     O R V B G . R V B G)";

class Combos : public BoardScenario
{
protected:
    static Cannon::CannonAmmo& Ammo() { return *TheBoard().ammo; }
    static Combo::ComboManager& Manager() { return *TheBoard().comboManager; }
    static Combo::ComboCharacterDisplay& Character(PowerUpType type) { return Manager().GetCharacterByPowerType(type); }

    void Tap(PowerUpType type) { Do(fmt::format("press {}", Combo::KindOf(type).tag)); }
    void FillAndTap(PowerUpType type)
    {
        Character(type).GotCombo();
        Tap(type);
    }
    void AwaitFlights()
    {
        // The time limit is a check as well: a flight that takes longer than this fails the test.
        Player().Until("the power-ups to land", [] { return !Manager().IsAnimatingPowerUp(); }, 2.1f);
    }

    static Vec2 AimPoint(float degrees)
    {
        // A point 6 units from the cannon along the angle, in screen coordinates, so that a finger
        // there aims at just that angle.
        return Camera::WorldToScreen(BoardScaler::Instance().GetCannonPosition() + DirectionAt(degrees) * 6.f);
    }
    void HoldAim(float degrees)
    {
        // The finger comes down one degree off and then moves, so the aim tested is one that
        // followed a move.
        Player().FingerDown(AimPoint(degrees + 1));
        Player().FingerMove(AimPoint(degrees));
    }

    static std::set<int> MarkedBalls()
    {
        std::set<int> cells;
        for (const int cell : TheBoard().cannon->display->boosterRange->MarkedCells())
            if (Logic().BallAt(cell))
                cells.insert(cell);
        return cells;
    }
};

TEST_F(Combos, PoppedColoursFillTheCharactersAndTappedOnesMergeUpToAllFour)
{
    LevelData level = Draw(PAIRS, "OGRV");
    // With a fill of 1, a single pop is enough for a full character.
    level.bearFill = level.frogFill = level.rabbitFill = level.woodpeakerFill = 1;
    Open(level);

    int pair = 0;
    for (const PowerUpType type : {Bee, Dog, Carrot, Parrot})
    {
        EXPECT_FALSE(Character(type).IsFullCombo());
        // Word 1 + 2n of the empty row lies below the n-th pair, counted from 0. For n = 1 this is
        // word 3, in column 6, between the greens in columns 5 and 7.
        ShootInto(Cell(2, 1 + 2 * pair++));
        EXPECT_EQ(Character(type).GetState(), CharacterState::GOT_POWERUP);
    }

    const std::pair<PowerUpType, BallType> merges[] = {{Bee, BallType::BoosterFireball},
                                                       {Dog, BallType::Booster_Fire_Lightning},
                                                       {Carrot, BallType::Booster_Fire_Lightning_Rocket},
                                                       {Parrot, GIRAFFE_BALL}};
    for (const auto& [type, merged] : merges)
    {
        // The first power-up has nothing to merge with. From the second on, one is already loaded
        // and the button to combine shows.
        EXPECT_EQ(Character(type).combineButton->IsActive(), type != Bee);
        Tap(type);
        AwaitFlights();
        EXPECT_EQ(Ammo().PowerUpBall()->Type(), merged);
        EXPECT_EQ(Character(type).Progress(), 0);
    }

    Launch(90);
    FinishTurn();
    EXPECT_TRUE(Logic().BallViews().empty());
    // Four shots to fill the characters and one for the merged ball: the merges themselves cost
    // none.
    EXPECT_EQ(Ammo().BallAmount(), 99 - 5);
}

TEST_F(Combos, APopAndADropFeedOnceEachAndAnAbsentCharacterNotAtAll)
{
    LevelData level = Draw(R"(
        B B B B B O B B B B B
         . . . . O O . . . .
        . . . . R . . . . . .
         . . . O O . . . . .
        . . . . G . . . . . .)",
                           "O");
    level.rabbitFill = 0;
    Open(level);
    // The shot pops the upper oranges, and the red, two oranges and the green below lose their
    // hold. Orange gets 0.25 for the pop and 0.25 for the drop, however many balls took part, and
    // green gets 0.25 for the drop. Red falls too, but its character has a fill of 0 and is not
    // there.
    ShootInto(Cell(2, 6));
    EXPECT_FLOAT_EQ(Character(Bee).Progress(), 0.5f);
    EXPECT_FLOAT_EQ(Character(Dog).Progress(), 0.25f);
    EXPECT_EQ(Character(Carrot).Progress(), 0);
    EXPECT_EQ(Manager().GetUIComboTransform(Carrot), nullptr);
}

TEST_F(Combos, APartFilledCharacterCanBeBought)
{
    Do(R"(set {"gold": 100})");
    Open(Draw(PAIRS, "O"));
    // One pop gives a quarter of the fill, so the tap offers the rest for gold and grants nothing
    // yet.
    ShootInto(Cell(2, 1));
    Tap(Bee);
    Do("until popup Power Up Popup");
    Do("press Buy");
    Player().Until("the fireball", [] { return Ammo().PowerUpBall() != nullptr; }, 4);
    EXPECT_EQ(Ammo().PowerUpBall()->Type(), BallType::BoosterFireball);
    EXPECT_EQ(Character(Bee).Progress(), 0);
    EXPECT_LT(Setting("gold").Int(), 100);
}

TEST_F(Combos, WhatThePreviewMarksIsWhatTheShotRemoves)
{
    // Every mix short of all four, then the rainbow.
    constexpr int RAINBOW = 0b1111;
    for (int mix = 1; mix <= RAINBOW; ++mix)
    {
        SCOPED_TRACE(mix);
        Open(Draw(WALL));
        // The bits of `mix` choose the characters: 5, or 0b0101, taps those whose power-ups have
        // the values 0 and 2. The shift binds tighter than the `&`.
        for (const Combo::ComboKind& kind : Combo::COMBO_KINDS)
            if (mix & 1 << int(kind.powerUp))
                FillAndTap(kind.powerUp);
        if (mix == RAINBOW)
            Ammo().UseRainbow();
        AwaitFlights();

        HoldAim(86);
        const std::set<int> marked = MarkedBalls();
        // Taken before the release, because the list of balls to pop can hold the shot itself,
        // which the preview does not mark.
        const std::vector<BaseBallView*> before = Logic().BallViews();
        Player().FingerUp();
        // The plan is complete while its balls are still to be popped, so their cells can still be
        // read.
        Player().Until("the plan", [] { return Logic().State() == BoardLogicState::IDLE; });

        std::set<int> popped;
        for (const BaseBallView* ball : Logic().ShouldPopBalls())
            if (std::ranges::count(before, ball))
                popped.insert(ball->Cell());
        // Two empty sets would be equal as well, and prove nothing.
        EXPECT_FALSE(marked.empty());
        EXPECT_EQ(popped, marked);

        FinishTurn();
        EXPECT_EQ(Ammo().BallAmount(), 98);
        ExpectBoardInOrder();
    }
}

TEST_F(Combos, SweepingARainbowAndCancellingLeavesTheBoardAsItWas)
{
    Open(Draw(WALL));
    Ammo().UseRainbow();
    // The whole level as text, so that a single ball changed by the preview and not put back shows
    // up.
    const std::string before = State()["level"].Dump();
    const int rows = Logic().Rows();

    HoldAim(159);
    for (float degrees = 158; degrees > 20; --degrees)
    {
        Player().FingerMove(AimPoint(degrees));
        EXPECT_FALSE(MarkedBalls().empty());
    }
    // At 10 degrees the finger is outside the range swept above, and a release there cancels the
    // shot.
    Player().FingerMove(AimPoint(10));
    Player().FingerUp();

    EXPECT_TRUE(MarkedBalls().empty());
    EXPECT_EQ(State()["level"].Dump(), before);
    EXPECT_EQ(Logic().Rows(), rows);
    ExpectBoardInOrder();
}

TEST_F(Combos, DuringAFlightASecondTapSellsNothingAndAReleaseOnlyLandsIt)
{
    Open(Draw(PAIRS));
    FillAndTap(Bee);
    // The character is empty after the first tap, and a tap on one that is not full can open the
    // offer to buy. It must not do so while its power-up flies.
    Tap(Bee);
    Do("wait 0.6");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Ammo().PowerUpBall(), nullptr);

    // The command brings the power-up down into the cannon and fires nothing, so all 99 shots are
    // left.
    Do("shoot 90");
    ASSERT_NE(Ammo().PowerUpBall(), nullptr);
    EXPECT_EQ(Ammo().BallAmount(), 99);
}

TEST_F(Combos, AFlightThatLandsDuringASwapAllowsNoShot)
{
    Open(Draw(PAIRS));
    FillAndTap(Bee);
    // Late in the flight, so that the power-up lands while the swap started next is still going
    // on.
    Do("wait 1.8");
    Do("press Reload Button");
    AwaitFlights();
    Do("shoot 90");
    EXPECT_EQ(Ammo().State(), Cannon::AmmoState::RELOADING);
    EXPECT_EQ(Ammo().BallAmount(), 99);
}

TEST_F(Combos, AFlightMayStartInTheMiddleOfATurn)
{
    Open(Draw(PAIRS, "B"));
    Character(Dog).GotCombo();
    LaunchInto(Cell(2, 3));
    // Chosen while the shot is in the air. The power-up has to wait in the cannon through the rest
    // of the turn and be the ball to fire in the next.
    Manager().SelectedPowerUp(Dog);
    AwaitFlights();
    Do("until aiming");
    EXPECT_EQ(Ammo().BallToFire()->Type(), BallType::BoosterLighting);
    Launch(90);
    FinishTurn();
    ExpectBoardInOrder();
}

TEST_F(Combos, APoppedBallFeedsThoughTheQueueHasTakenItsViewBeforeTheTurnEnds)
{
    // The red shot is the only plain red ball. The moves go 4, 2, 0, 2, 0, 2: the triple-swap queue shrinks while the
    // shot pops, and grows back with the last ball, after the shot's view has gone back to the pool.
    SkipTheBagsLesson();
    LevelData level = Draw(R"(
        B B B B B R- R- R+ R- R+ B
         . . . . . . . . . .)",
                           "R");
    level.availableBallAmount = 5;
    Open(level);
    // Three balls are queued, as long as there are shots enough to fill the queue.
    GameManager::s_Instance->UseTripleSwap();
    ASSERT_EQ(Ammo().QueueLength(), 3);

    ShootInto(Cell(1, 4));
    // One shot leaves 4 of the 5. Each "R-" then takes 2 and each "R+" gives 2, from left to
    // right: 4 - 2 - 2 + 2 - 2 + 2 = 2.
    EXPECT_EQ(Ammo().BallAmount(), 2);
    EXPECT_EQ(Ammo().QueueLength(), 3);
    // Carrot is fed by red, and the shot is the one ball here that can feed it, so any progress
    // shows that its colour was counted although its view had gone.
    EXPECT_GT(Character(Carrot).Progress(), 0);
    ExpectBoardInOrder();
}

} // namespace
} // namespace Lumo
