/*
 * Exercises the cannon from the finger on the screen to the ball in its cell: aiming, swapping,
 * refilling the queue and loading boosters. The tests draw a small board as text, shoot by angle,
 * by cell or by raw finger moves, and read the outcome from the shared ammo object, mostly as the
 * number of balls left or the colour loaded. Swaps and shots take time, so a test has to wait for
 * aiming or finish the turn before its next step, unless the overlap is what it checks.
 */
#include "board/BoardScaler.h"
#include "board/balls/BaseBallView.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonDisplay.h"
#include "cannon/CannonInput.h"
#include "cannon/CannonManager.h"
#include "cannon/CannonShooting.h"
#include "cannon/ammo/EdgeColorBallDetector.h"
#include "core/TagManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "level/GameManager.h"
#include "scenario/BoardScenario.h"

#include <gmock/gmock.h>

namespace Lumo
{
namespace
{

constexpr int BLUE = int(BallColorType::Blue);
constexpr int GREEN = int(BallColorType::Green);
constexpr int RED = int(BallColorType::Red);

// Eleven cells above ten. The second row is open from cell 2 to cell 7, so Cell(1, 4) is a free
// place under the blues.
constexpr auto STRIPES = R"(
    G G G B B B B B R R R
     G G . . . . . . R R)";

class Shooting : public BoardScenario
{
protected:
    static Cannon::CannonAmmo& Ammo() { return *TheBoard().ammo; }
    static Vec2 OnScreen(Vec2 fromCannon)
    {
        // Offsets are given from the cannon in board units, so the finger positions hold wherever
        // the scaler puts the cannon.
        return Camera::WorldToScreen(BoardScaler::Instance().GetCannonPosition() + fromCannon);
    }

    void Swap()
    {
        // The wait matters: a shot released while the balls are changing places is dropped, so
        // callers could not rely on their next one.
        Do("press Reload Button");
        Do("until aiming");
    }
};

TEST_F(Shooting, AReleaseTooLowOrDuringASwapCostsNoShot)
{
    Open(Draw(STRIPES));
    for (const char* release : {"shoot 15", "shoot 165", "shoot -20", "shoot -160"})
    {
        Do(release);
        EXPECT_EQ(Ammo().BallAmount(), 99) << release;
    }

    Do("press Reload Button");
    // Follows the press without a wait, so that the release falls within the swap.
    Do("shoot 90");
    Do("wait 2");
    EXPECT_EQ(Ammo().BallAmount(), 99);
    EXPECT_EQ(TheBoard().State(), Board::BoardState::Aiming);

    // An angle of 21 fires while 15 did not, so the lowest accepted aim on this side lies between
    // them.
    Do("shoot 21");
    EXPECT_EQ(Ammo().BallAmount(), 98);
}

TEST_F(Shooting, TheDotsTurnAtTheWallAndTheBallLandsWhereThePathEnds)
{
    Open(Draw(STRIPES, "BB"));
    const BoardScaler& scaler = BoardScaler::Instance();
    const Cannon::BallPathData path = TheBoard().cannon->shooting->CalculateAimPath(55).at(0);
    ASSERT_EQ(path.aimSections.size(), 2u);
    const Vec2 bounce = path.aimSections[0].target;
    // The path follows the ball's centre, which turns one radius short of the wall. The board is
    // centred on x = 0, hence half its width.
    EXPECT_NEAR(bounce.x, scaler.BoardWidth() / 2 - scaler.GetBallRadius(), 0.02);
    // A side wall reverses only the horizontal part of the direction, so 55 degrees becomes 180 -
    // 55 = 125.
    EXPECT_NEAR(AngleOf(path.aimSections[1].direction), 125, 0.01);
    // Worked out before the release, because the landing itself changes the board that the path is
    // tested against.
    const int cell = path.LandingCell(Logic()).value();

    Player().FingerDown(OnScreen({0, 3}));
    // The same 55 degrees as the computed path, so the dots and the shot can be compared with it.
    Player().FingerMove(OnScreen(DirectionAt(55) * 6.f));
    int dotsPastBounce = 0;
    for (const Sprite* sprite : Scenes::FindAll<Sprite>())
        if (sprite->IsLive() && sprite->GetPicture() == Picture("cannon/dot/blue"))
            dotsPastBounce += sprite->Owner().Position().y > bounce.y;
    EXPECT_THAT(dotsPastBounce, testing::AnyOf(2, 3));

    // Kept from before the release, so that the ball that was fired is the one followed. Its cell
    // is already set when the finger lifts.
    const BaseBallView* loaded = Ammo().LoadedBall();
    Player().FingerUp();
    EXPECT_EQ(loaded->Cell(), cell);
    FinishTurn();
    ExpectBoardInOrder();
}

TEST_F(Shooting, ASwapExchangesTheBallsUnlessOnlyOneIsLeft)
{
    SkipTheBagsLesson();
    LevelData level = Draw(STRIPES, "RGB");
    level.availableBallAmount = 2;
    Open(level);
    // Red was loaded and green queued, so the swap brings green up. With two balls in all,
    // shooting the green leaves just the red.
    Swap();
    EXPECT_EQ(Ammo().LoadedBall()->Subtype(), GREEN);
    EXPECT_EQ(Ammo().QueuedBall(1)->Subtype(), RED);

    ShootInto(Cell(1, 4));
    Swap();
    EXPECT_EQ(Ammo().LoadedBall()->Subtype(), RED);
    // The queued ball's object still exists when there is nothing to queue, and is merely
    // inactive. Adding balls shows it again.
    EXPECT_FALSE(Ammo().QueuedBall(1)->Owner().IsActive());

    Ammo().AddBalls(5);
    EXPECT_TRUE(Ammo().QueuedBall(1)->Owner().IsActive());
}

TEST_F(Shooting, TheTripleSwapNeverLoadsAHiddenBall)
{
    SkipTheBagsLesson();
    LevelData level = Draw(STRIPES, "RGBRGB");
    level.availableBallAmount = 4;
    Open(level);
    GameManager::s_Instance->UseTripleSwap();
    Swap();
    Swap();
    // With three places the swap is a rotation: red, then green after one swap, then blue after
    // two.
    EXPECT_EQ(Ammo().LoadedBall()->Subtype(), BLUE);

    // Two of the four balls remain for a queue that keeps its three places, so one place has
    // nothing to show. Three swaps then go once round the whole queue, and would bring up a hidden
    // ball if one could be loaded.
    Ammo().RemoveBalls(2);
    Ammo().AddBalls(0);
    Ammo().AddBalls(0);
    ASSERT_EQ(Ammo().QueueLength(), 3);
    for (int swap = 0; swap < 3; ++swap)
    {
        Swap();
        EXPECT_TRUE(Ammo().LoadedBall()->Owner().IsActive());
    }
}

TEST_F(Shooting, AQueuedColourThatHasLeftTheBoardIsReplaced)
{
    Open(Draw("B B B B R R B B B B B", "RRR"));
    // The red ball lands under the two reds and clears them. Blue is then the one colour left, so
    // both waiting reds must turn blue.
    ShootInto(Cell(1, 4));
    EXPECT_EQ(Ammo().QueuedBall(0)->Subtype(), BLUE);
    EXPECT_EQ(Ammo().QueuedBall(1)->Subtype(), BLUE);
}

TEST_F(Shooting, TheColourScanFindsPairsWithinReachOnEitherSide)
{
    Open(Draw(R"(
        V V V V V V V V V V V
         G G G O B O B R R R)"));
    // Greens and reds each stand side by side at an end of the lower row. The two blues are parted
    // by another ball and do not count as a pair.
    EXPECT_THAT(Cannon::EdgeColorBallDetector::Scan(Logic()), testing::UnorderedElementsAre(GREEN, RED));
}

TEST_F(Shooting, AFingerThatHasCrossedTheInterfaceFiresNothing)
{
    Open(Draw(STRIPES));
    // The finger starts on the board, passes through y = 20 and is lifted over the board again.
    // The crossing is remembered until the finger lifts, and the fresh tap afterwards fires as
    // usual.
    for (const char* step : {"down 270 600", "move 270 20", "move 270 500", "up"})
        Do(step);
    EXPECT_EQ(Ammo().BallAmount(), 99);
    Do("tap 270 500");
    EXPECT_EQ(Ammo().BallAmount(), 98);
}

TEST_F(Shooting, AForcedShotIsReleasedOnlyOnItsTarget)
{
    Open(Draw(STRIPES));
    // The target now lies up and to the right, so a shot at 110 degrees leans away from it and one
    // at 70 leans towards it.
    Scenes::FindByTag(TagManager::TUTORIAL_COLLIDER)->SetPosition({5, 5});
    TheBoard().cannon->input->EnableForceTouch(true);

    Do("shoot 110");
    EXPECT_EQ(Ammo().BallAmount(), 99);
    Do("shoot 70");
    EXPECT_EQ(Ammo().BallAmount(), 98);
}

TEST_F(Shooting, TheLongAimShowsTheEndOfAPathThatLeavesTheScreen)
{
    std::string shaft;
    // Eight pairs make sixteen rows with an open middle, three cells wide in one row and four in
    // the next, so a shot straight up travels far before it meets a ball.
    for (int pair = 0; pair < 8; ++pair)
        shaft += "B B B B . . . B B B B\n B B B . . . . B B B\n";
    Open(Draw(shaft));
    const Object& frame = *TheBoard().cannon->display->extendCameraLayout;

    Player().FingerDown(OnScreen({0, 3}));
    Player().FingerMove(OnScreen({0, 5}));
    EXPECT_FALSE(frame.IsActive());
    GameManager::s_Instance->UseExtendAim();
    // The finger has not moved since the booster was used; one frame is enough for the view to
    // appear.
    Player().Step();
    EXPECT_TRUE(frame.IsActive());
    EXPECT_GT(TheBoard().cannon->display->extendCamera->Position().y, Camera::MainView().max.y);
    // Leaning the aim to the side ends the path early, against the shaft, so the extra view goes
    // away.
    Player().FingerMove(OnScreen({3, 5}));
    EXPECT_FALSE(frame.IsActive());
}

TEST_F(Shooting, ABoughtBallCanBePutBackButARewardedOneStays)
{
    Open(Draw(STRIPES, "G"));
    Ammo().UseBooster(BallType::BoosterRocket);
    EXPECT_EQ(Ammo().LoadedBall()->Type(), BallType::BoosterRocket);
    // Using the same booster again takes it back, and the green ball returns.
    Ammo().UseBooster(BallType::BoosterRocket);
    EXPECT_EQ(Ammo().LoadedBall()->Subtype(), GREEN);

    int arrivals = 0;
    // Both rewards are in flight together and share one counter, so a lost or repeated callback
    // shows as a total other than two.
    Ammo().RewardLongAimBooster({0, 0}, {0, -14}, [&] { ++arrivals; });
    Ammo().RewardBoosterByChest(BallType::BoosterFireball, {0, 0}, [&] { ++arrivals; });
    EXPECT_EQ(Ammo().State(), Cannon::AmmoState::RELOADING);
    Do("wait 1.6");
    EXPECT_EQ(arrivals, 2);
    // The rewarded fireball keeps its place: asking for a rocket neither replaces it nor puts it
    // away.
    Ammo().UseBooster(BallType::BoosterRocket);
    EXPECT_EQ(Ammo().LoadedBall()->Type(), BallType::BoosterFireball);

    Launch(90);
    FinishTurn();
    ExpectBoardInOrder();
}

} // namespace
} // namespace Lumo
