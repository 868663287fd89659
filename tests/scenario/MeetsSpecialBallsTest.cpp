/*
 * Draws small boards around one kind of special ball at a time, fires real shots at them, and
 * checks the board, the combos or the timing afterwards. In the drawings each token is a cell, a
 * dot is an empty one and a line break starts the next row; the second string gives the colours of
 * the shots in order. `ShootInto` is used where the turn runs to its end, and `LaunchInto` where
 * the test has to watch what happens before that. A lone ball at the far right often stays behind,
 * so that the board is not cleared.
 */
#include "board/BoardScaler.h"
#include "board/balls/BallCharacters.h"
#include "board/balls/quest/RescueCharacter.h"
#include "board/balls/transforming/SmokeBallView.h"
#include "cannon/CannonAmmo.h"
#include "combo/ComboCharacterDisplay.h"
#include "combo/ComboManager.h"
#include "engine/core/Time.h"
#include "engine/particles/Particles.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "scenario/BoardScenario.h"

#include <gmock/gmock.h>

#include <set>

namespace Lumo
{
namespace
{

using enum BallType;
using testing::DoubleNear;
using testing::Pointwise;

class PlayerMeets : public BoardScenario
{
protected:
    // The cell must be filled, as the result is dereferenced; tests that expect an empty cell ask
    // `BallAt` themselves.
    static BaseBallView& Ball(int row, int word) { return *Logic().BallAt(Cell(row, word)); }
    static bool IsComboFull(BallColorType color)
    {
        return TheBoard().comboManager->GetCharacterBySubtype(int(color)).IsFullCombo();
    }

    /// Sticks a ball to the roof at the right, where it touches nothing special.
    void PassTurn() { ShootInto(Cell(0, 10 - m_Passes++)); }

private:
    // Counts the passes so that each takes the next free roof cell leftwards: 10, then 9, then 8.
    // A board for `PassTurn` must leave these cells empty, and its shots should change colour each
    // time, so that the row never grows into a match.
    int m_Passes = 0;
};

TEST_F(PlayerMeets, SmokeSpikesAndMasksWhichAlternateTurnByTurn)
{
    Open(Draw("% & ^ _ Rk Gu . . . . .", "RGRGR"));
    // Four rounds cover two full cycles. The state is checked before each pass, so the first round
    // sees the board as it was opened.
    for (const bool asAtStart : {true, false, true, false})
    {
        EXPECT_EQ(dynamic_cast<SmokeBallView&>(Ball(0, 0)).effect->IsEmitting(), asAtStart);
        EXPECT_EQ(dynamic_cast<SmokeBallView&>(Ball(0, 1)).effect->IsEmitting(), !asAtStart);
        EXPECT_EQ(Ball(0, 2).Type(), asAtStart ? SwitchSpikeOn : SwitchSpikeOff);
        EXPECT_EQ(Ball(0, 3).Type(), asAtStart ? SwitchSpikeOff : SwitchSpikeOn);
        EXPECT_TRUE(Ball(0, 4).CompareTo(asAtStart ? MaskOnBall : MaskOffBall, 3, ShieldType::None));
        EXPECT_TRUE(Ball(0, 5).CompareTo(asAtStart ? MaskOffBall : MaskOnBall, 1, ShieldType::None));
        PassTurn();
    }
}

TEST_F(PlayerMeets, AnEggInTheLastRowWhichHatchesIntoANewRow)
{
    // The only row is the last one, so the ball from the egg needs a second row. It appears in
    // cell (1, 2), below the egg, while the passing shot sticks far away at cell (0, 10).
    Open(Draw("B R e G . . . . . . .", "RG"));
    PassTurn();
    EXPECT_EQ(Logic().Rows(), 2);
    ASSERT_TRUE(Logic().BallAt(Cell(1, 2)));
    EXPECT_EQ(Ball(1, 2).Type(), ColorBall);
    ExpectBoardInOrder();
}

TEST_F(PlayerMeets, AColourChangerWhichAlwaysTakesTheOtherOfTwoColours)
{
    // Only red and green are on the board, so the changer, which starts red, has one other colour
    // to take and must go green, red, green.
    Open(Draw("R G Rc . . . . . . . .", "RGR"));
    for (const BallColorType color : {BallColorType::Green, BallColorType::Red, BallColorType::Green})
    {
        PassTurn();
        EXPECT_EQ(Ball(0, 2).Subtype(), int(color));
    }
}

TEST_F(PlayerMeets, AnAddMovesBallWithTheLastShotAndPlaysOn)
{
    SkipTheBagsLesson();
    LevelData level = Draw(". . . . R R+ . . . . B", "R");
    level.availableBallAmount = 1;
    Open(level);
    ShootInto(Cell(1, 4));
    Do("until aiming");
    // The only shot is spent and the popped ball adds two: 1 - 1 + 2 = 2. No popup for lack of
    // moves may come up in between.
    EXPECT_EQ(TheBoard().ammo->BallAmount(), 2);
    EXPECT_EQ(Popup(), "");
    // The two new shots are real ones.
    ShootInto(Cell(0, 2));
    EXPECT_EQ(TheBoard().ammo->BallAmount(), 1);
}

TEST_F(PlayerMeets, ARemoveMovesBallWhichCostsTwoShotsIfPoppedAndNoneIfDropped)
{
    Open(Draw(". . . . R R- . . . . B \n . . . . . G- . . . .", "R"));
    const int shots = TheBoard().ammo->BallAmount();
    ShootInto(Cell(1, 3));
    EXPECT_EQ(Logic().BallViews().size(), 1u);
    // One shot is fired, and the popped R- takes two more. The G- hangs below it and falls; if it
    // cost shots as well, the total would be two lower.
    EXPECT_EQ(TheBoard().ammo->BallAmount(), shots - 1 - 2);
}

TEST_F(PlayerMeets, AMagicBallWhichFillsAComboAndADarkOneWhichStealsIt)
{
    Open(Draw(". . R Rm . . . Gd . . B", "RB"));
    ShootInto(Cell(1, 2));
    EXPECT_TRUE(IsComboFull(BallColorType::Red));

    // The blue shot matches nothing; it only has to touch the dark ball, in cell (0, 7). The turn
    // is not awaited, because the spirits must be caught in flight.
    LaunchInto(Cell(1, 6));
    Player().Until("a spirit for each character",
                   [] { return Scenes::FindAll<Board::DarkBallAnimation>().size() == 4; });
    // The combo is still full 1.9 s after the spirits are seen and gone 1 s later, so the theft is
    // tied to their arrival and not to the touch.
    Do("wait 1.9");
    EXPECT_TRUE(IsComboFull(BallColorType::Red));
    Do("wait 1");
    EXPECT_FALSE(IsComboFull(BallColorType::Red));
    EXPECT_TRUE(Scenes::FindAll<Board::DarkBallAnimation>().empty());
}

TEST_F(PlayerMeets, AClockWhichRunsOutAndTakesTheCombos)
{
    Open(Draw("R G t3 . . . . . . . .", "RGR"));
    // The combo is filled by hand, as no shot here makes a match. It has to survive the counts 2
    // and 1 and go with the third pass.
    TheBoard().comboManager->GotCombo(int(BallColorType::Green));
    for (const int count : {2, 1})
    {
        PassTurn();
        EXPECT_EQ(Ball(0, 2).TimeCount(), count);
        EXPECT_TRUE(IsComboFull(BallColorType::Green));
    }
    PassTurn();
    EXPECT_FALSE(Logic().BallAt(Cell(0, 2)));
    EXPECT_FALSE(IsComboFull(BallColorType::Green));
}

TEST_F(PlayerMeets, ADeathBallWhichIsSafeToDropButNotToTouch)
{
    Open(Draw(". . R R . . . x . . B \n . . . x . . . . . .", "RB"));
    ShootInto(Cell(1, 1));
    Do("until aiming");
    // The red shot pops the pair, and the x below it falls harmlessly. The other x and the blue
    // ball remain, which makes two.
    EXPECT_EQ(Logic().BallViews().size(), 2u);
    LaunchInto(Cell(1, 6));
    Do("until popup Death Bubble Popup");
}

TEST_F(PlayerMeets, ADrumWhichBouncesTheShot)
{
    Open(Draw(". . . . # . . . . . B \n . . . . D1 . . . . . \n . . . . . = . . . . .", "B"));
    int bounces = 0;
    // The callback adds 1 only for a ball of type `DrumBall`; hits on other types add 0.
    TheBoard().onHitDrumBall.Subscribe(Player(), [&](BaseBallView& drum) { bounces += drum.Type() == DrumBall; });
    const BoardScaler& scaler = BoardScaler::Instance();
    // Aims 0.6 to the right of the centre of cell (2, 5), so that the shot strikes off centre and
    // is turned aside instead of coming straight back.
    Launch(AngleOf(scaler.GetBallWorldPosByHexIndex(Cell(2, 5)) + Vec2{0.6f, 0} - scaler.GetCannonPosition()));
    FinishTurn();
    EXPECT_GE(bounces, 1);
    EXPECT_EQ(Ball(1, 4).Type(), DrumBall);
}

TEST_F(PlayerMeets, TwoFireballsWhichPopTheirRingsOneAfterTheOther)
{
    Open(Draw("R G f G f G R . . . B", "B"));
    // Each pop is reported 0.45 s after it began, a fireball's at once.
    constexpr double POP_LENGTH = 0.45;
    // The first fireball's time is the zero for all the others. It is there before it is read,
    // since ordinary balls are reported only 0.45 s after they begin to pop.
    std::vector<double> fireballs;
    std::map<float, double> balls;
    Logic().OnPoppingBall.Subscribe(Player(), [&](BallType type, int, DamageType, Vec2 position) {
        // Only balls of the top row pass the height test, which keeps the shot itself, in row 1,
        // out of the list. The map sorts them by x, from left to right.
        if (type == BoosterFireball)
            fireballs.push_back(Time::Now());
        else if (position.y > BoardScaler::Instance().GetBallWorldPosByHexIndex(Cell(1, 0)).y + 1)
            balls[position.x] = Time::Now() - POP_LENGTH - fireballs.front();
    });
    ShootInto(Cell(1, 1));

    ASSERT_EQ(fireballs.size(), 2u);
    EXPECT_NEAR(fireballs[1] - fireballs[0], 0.2, 0.03);
    std::vector<double> leftToRight;
    for (const auto& [x, time] : balls)
        leftToRight.push_back(time);
    // The first fireball, in cell 2, reaches its neighbours 1 and 3 after 0.1 s and cell 0 after
    // 0.2 s. The second, in cell 4, goes off at 0.2 s, so cell 5 follows at 0.3 and cell 6 at 0.4.
    EXPECT_THAT(leftToRight, Pointwise(DoubleNear(0.03), {0.2, 0.1, 0.1, 0.3, 0.4}));
}

TEST_F(PlayerMeets, AGiftBoxWhichOpensAtTheFirstTouchAndFiresAtTheSecond)
{
    Open(Draw(". . . . R f:g G . . . B", "BB"));
    ShootInto(Cell(1, 5));
    EXPECT_TRUE(Ball(0, 5).CompareTo(BoosterFireball, 0, ShieldType::None));
    // Red, the opened fireball, green and blue make four, so the shot that opened the box did not
    // stay. Its cell is free again for the second shot.
    EXPECT_EQ(Logic().BallViews().size(), 4u);

    ShootInto(Cell(1, 5));
    EXPECT_EQ(Logic().BallViews().size(), 1u);
    ExpectBoardInOrder();
}

TEST_F(PlayerMeets, BabiesWhoLandInTheirColoursWhereTheyCanBeSeen)
{
    Open(Draw(". . . . R Rs . . . . B \n . . . . . Gb Vp Oq . .", "R"));
    // The shot pops the red pair with the first baby, and the other three, which hang below it,
    // fall.
    ShootInto(Cell(1, 3));
    Do("wait 7");

    std::set<std::string> babies;
    for (const RescueCharacter* baby : Scenes::FindAll<RescueCharacter>())
    {
        const Skeleton& rig = *baby->characterAnimation;
        // Rig and skin are joined into one key, so a baby in the wrong colour fails the list
        // below. The set also sorts the keys, which is why that list is alphabetical.
        babies.insert(rig.RigName() + " " + rig.Skin());
        EXPECT_TRUE(rig.CurrentClip().starts_with("ground_"));
        EXPECT_TRUE(Camera::MainView().Contains(rig.WorldBounds().min));
        EXPECT_TRUE(Camera::MainView().Contains(rig.WorldBounds().max));
    }
    EXPECT_THAT(babies,
                testing::ElementsAre("bird ball_green", "pig ball_purple", "porcupine ball_yellow", "sheep ball_pink"));
}

} // namespace
} // namespace Lumo
