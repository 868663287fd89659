/*
 * Runs the lessons of the shipped levels on five screen sizes, following each one as a player
 * would. A test starts a level, waits for the overlay, checks its text and the place of its hole
 * or hand, does what is asked and then checks the effect on the board. It ends with
 * ExpectPlayGoesOn, which fails if the lesson has left anything behind. The helpers read the board
 * and overlay afresh at each call, so they need a level that is running.
 */
#include "board/BoardScaler.h"
#include "board/balls/BaseBallView.h"
#include "cannon/CannonAmmo.h"
#include "cannon/MoreBallsBagController.h"
#include "cannon/ammo/AmmoBox.h"
#include "combo/ComboManager.h"
#include "driver/bot/Bot.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "inventory/Inventory.h"
#include "lessons/LessonScenario.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/GUIBooster.h"
#include "level/hud/GUIBoosterBar.h"
#include "level/popups/GUIBuyMovesPopup.h"
#include "level/tutorial/TutorialMaskController.h"

#include <gmock/gmock.h>

namespace Lumo
{
namespace
{

using enum BallType;
using enum PowerUpType;

/// Every lesson on its shipped level, on a screen of each shape.
class FollowsTheLesson : public LessonScenario, public testing::WithParamInterface<Vec2>
{
protected:
    // Set in the constructor because the test framework runs it before SetUp, and the parameter
    // can already be read here.
    FollowsTheLesson() { options.size = GetParam(); }

    static Cannon::CannonAmmo& Ammo() { return *TheBoard().ammo; }
    static Vec2 Hole() { return Overlay().highlightImage->Owner().Position(); }
    static Vec2 PlaceOf(PowerUpType type) { return TheBoard().comboManager->GetUIComboTransform(type)->Position(); }

    // Finds the ball whose centre is nearest to the hole, however far that is, so callers check
    // the distance with ExpectHoleOver or ExpectHandOn. The board must hold at least one ball. The
    // reference is of no use once that ball has gone.
    static const BaseBallView& BallInTheHole()
    {
        const auto balls = Logic().BallViews();
        return **std::ranges::min_element(
            balls, {}, [](const BaseBallView* ball) { return Distance(ball->Owner().Position(), Hole()); });
    }

    /// A press beside the hole does nothing; one under the fingertip is left to the caller to judge.
    void FollowTheHandTo(Vec2 target)
    {
        // The hand is checked before the stray tap, since the right tap may take the overlay away.
        ExpectHandOn(target);
        TapOn(Camera::MainView().Center() + Vec2{0, 8});
        EXPECT_TRUE(Overlay().IsShowing());
        // The tap goes where the hand points and not to the target itself, so a hand drawn
        // slightly off is tried out as a player would see it.
        TapOn(Overlay().Fingertip().value());
    }

    /// A release beside the hole fires nothing. Returns when the shot under the fingertip has done its work.
    void ShootAtTheHand()
    {
        // The count of shots tells a refused release from a fired one: with 20 shots it stays at
        // 20 after the stray drag and falls to 19 after the right one.
        const int shots = Ammo().BallAmount();
        Bot::DragAndRelease(Player(), Hole() + Vec2{-4, 0});
        EXPECT_EQ(Ammo().BallAmount(), shots);
        Bot::DragAndRelease(Player(), Overlay().Fingertip().value());
        EXPECT_EQ(Ammo().BallAmount(), shots - 1);
        FinishTurn();
    }

    void PlayUntilALesson()
    {
        // A lesson can come up in place of a turn, so either one ends the wait. Waiting for aiming
        // alone could hang under an overlay.
        const auto hasTurn = [] { return Bot::IsAiming() || Overlay().IsShowing(); };
        for (Player().Until("a turn", hasTurn); !Overlay().IsShowing(); Player().Until("a turn", hasTurn, 20))
        {
            Bot::PlayTurn(Player());
            FinishTurn();
            // Without this, a level won too early would only show up as a wait that timed out.
            if (Logic().DidReachFinalTarget())
                throw DriverError("The level was won before its lesson");
        }
        AwaitLesson();
    }
};

TEST_P(FollowsTheLesson, OfWordsAlone)
{
    for (const int level : {1, 2})
    {
        Start(level);
        AwaitLesson();
        ExpectTextOf(level);
        // With no hole there is no special place to press, so a tap in the middle of the screen
        // has to do.
        EXPECT_FALSE(Overlay().highlightImage->Owner().IsActive());
        TapOn(Camera::MainView().Center());
        ExpectPlayGoesOn();
    }
}

TEST_P(FollowsTheLesson, OnSwapping)
{
    Start(3);
    AwaitLesson();
    ExpectTextOf(3);
    // Read before the swap, as the queue moves afterwards.
    const int next = Ammo().QueuedBall(1)->Subtype();
    // If both balls had the same colour, the check after the swap would pass even when nothing was
    // swapped.
    EXPECT_NE(Ammo().LoadedBall()->Subtype(), next);
    const Rect hand = Scenes::FindByName("Fingertip")->Get<Skeleton>()->WorldBounds();
    EXPECT_FALSE(hand.Overlaps(Ammo().box->ballAmountText->WorldBounds())) << "the count of shots can be read";
    FollowTheHandTo(Ammo().reloadButtonTransform->Position());
    Do("until aiming");
    EXPECT_EQ(Ammo().LoadedBall()->Subtype(), next);
    ExpectPlayGoesOn();
}

TEST_P(FollowsTheLesson, OnBouncingAndMakesAMatch)
{
    // Wherever in the bright spot the finger lets go.
    for (const Vec2& slip : {Vec2{0, 0}, Vec2{-0.6f, 0.3f}, Vec2{0.6f, -0.3f}})
    {
        // The level starts over for each slip, because the shot uses up both the lesson and the
        // match.
        Start(4);
        AwaitLesson();
        ExpectTextOf(4);
        ExpectHandOn(Bot::ForcedTarget().value());
        // Keeps the hole well out to the right: on a board 10 units wide it has to lie beyond x =
        // 4.
        EXPECT_GT(Hole().x, 0.4f * BoardScaler::Instance().BoardWidth());
        const std::size_t balls = Logic().BallViews().size();
        Bot::DragAndRelease(Player(), Hole() + slip);
        FinishTurn();
        // A ball that merely stuck would leave the count no lower than before, so fewer balls
        // prove a match.
        EXPECT_LT(Logic().BallViews().size(), balls);
        ExpectPlayGoesOn();
    }
}

TEST_P(FollowsTheLesson, OnABoosterBallAndSetsItOff)
{
    // The first entry spells out the pair type and the braced ones after it take the same type.
    for (const auto& [level, type] : {std::pair(6, BoosterFireball), {9, BoosterRocket}, {16, BoosterLighting}})
    {
        SCOPED_TRACE(level);
        Start(level);
        AwaitLesson();
        ExpectTextOf(level);
        const BaseBallView& booster = BallInTheHole();
        // The number is copied because the view may be gone after the shot, while the cell can
        // still be asked about.
        const int cell = booster.Cell();
        EXPECT_EQ(booster.Type(), type);
        ExpectHandOn(booster.Owner().Position());
        ShootAtTheHand();
        EXPECT_FALSE(Logic().BallAt(cell));
        ExpectPlayGoesOn();
    }
}

TEST_P(FollowsTheLesson, OnANewFriend)
{
    for (const auto& [level, character, powerUp] : {std::tuple(5, Bee, BoosterFireball),
                                                    {8, Carrot, BoosterRocket},
                                                    {15, Dog, BoosterLighting},
                                                    {18, Parrot, BoosterTripleAim}})
    {
        SCOPED_TRACE(level);
        Start(level);
        // This lesson may need some turns before it comes, unlike those that are awaited right
        // after the start.
        PlayUntilALesson();
        ExpectTextOf(level);
        FollowTheHandTo(PlaceOf(character));
        Player().Until("the power-up", [] { return Ammo().PowerUpBall(); }, 10);
        EXPECT_EQ(Ammo().PowerUpBall()->Type(), powerUp);
        ExpectPlayGoesOn();
    }
}

TEST_P(FollowsTheLesson, OnMixingPowers)
{
    // The count is both the number of taps and the number of boosters that must be mixed into the
    // one ball. Level 17 takes three taps, and its ball has to come apart into three.
    for (const auto& [level, count] : {std::pair(10, 2u), {17, 3u}, {20, 4u}})
    {
        SCOPED_TRACE(level);
        Start(level);
        Launch(90);
        for (unsigned tapped = 0; tapped < count; ++tapped)
        {
            // Each tap is answered by another lesson with the same text, until the last power has
            // been used.
            AwaitLesson();
            ExpectTextOf(level);
            FollowTheHandTo(Hole());
        }
        Player().Until("the power-ups", [] { return !TheBoard().comboManager->IsAnimatingPowerUp(); }, 10);
        Do("wait 1");
        // An assertion, since the next line reads through the pointer.
        ASSERT_TRUE(Ammo().PowerUpBall());
        EXPECT_EQ(Utils::UncombineBoosters(Ammo().PowerUpBall()->Type()).size(), count);
        ExpectPlayGoesOn();
    }
}

TEST_P(FollowsTheLesson, OnABoosterWhichIsFree)
{
    using Item = InventoryItemType;
    for (const auto& [level, item] :
         {std::pair(12, Item::Rainbow), {13, Item::ExtendAim}, {14, Item::TripleSwap}, {22, Item::Giraffe}})
    {
        SCOPED_TRACE(level);
        Start(level);
        AwaitLesson();
        ExpectTextOf(level);
        // Taken before the press, so that an equal amount afterwards shows that the free use cost
        // nothing.
        const int owned = Inventory::Instance().GetAmount(item);
        const GUIBooster& button = TheBoard().display->boosterBar->GetGUIBoosterByType(item);
        FollowTheHandTo(button.Owner().Position());
        EXPECT_THAT(button.State(), testing::AnyOf(BoosterState::USING, BoosterState::FORCE_USING));
        EXPECT_EQ(Inventory::Instance().GetAmount(item), owned);
        ExpectPlayGoesOn();
    }
}

TEST_P(FollowsTheLesson, OnANewBallOrShield)
{
    struct Novelty
    {
        int level{};
        BallType type{};
        // Rows that name no shield expect the ball to have none, so a stray shield fails them too.
        ShieldType shield = ShieldType::None;
    };
    // The ball type alone does not tell these lessons apart: levels 21, 61 and 561 all show a
    // ColorBall and differ in the shield.
    constexpr Novelty NOVELTIES[] = {
        {11, ObstacleBall},
        {21, ColorBall, ShieldType::Ice},
        {31, PricklyBall},
        {51, ColorChangeBall},
        {61, ColorBall, ShieldType::Lock},
        {71, RemoveMovesBall},
        {81, AddMovesBall},
        {91, DeathBall},
        {121, CloudBall},
        {141, MagicBall},
        {161, DarkPowerBall},
        {231, BoosterFireball, ShieldType::GiftBox},
        {261, SmokeBallOnAtStart},
        {361, EggBall},
        {421, SwitchSpikeOn},
        {461, MaskOffBall},
        {561, ColorBall, ShieldType::Rock},
        {601, ClockBall},
    };
    for (const auto& [level, type, shield] : NOVELTIES)
    {
        SCOPED_TRACE(level);
        Start(level);
        AwaitLesson();
        ExpectTextOf(level);
        EXPECT_EQ(BallInTheHole().Type(), type);
        EXPECT_EQ(BallInTheHole().Shield(), shield);
        ExpectHoleOver(BallInTheHole().Owner().Position());
        TapOn(Hole());
        ExpectPlayGoesOn();
    }
}

TEST_P(FollowsTheLesson, OnTheDrumInSlowMotion)
{
    Start(41);
    Launch(90);
    Player().Until("the bounce", [] { return Overlay().IsShowing(); }, 5);
    TapOn(Hole()); // Too soon to have been read.
    // This is what judges the early tap: had it closed the lesson, there would be nothing on show
    // to wait for.
    AwaitLesson();
    ExpectTextOf(41);
    EXPECT_EQ(BallInTheHole().Type(), DrumBall);
    ExpectHoleOver(BallInTheHole().Owner().Position());
    // Time has to be slow still while the lesson is up, and ExpectPlayGoesOn then wants it back at
    // 1.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.01f);
    TapOn(Hole());
    ExpectPlayGoesOn();
}

TEST_P(FollowsTheLesson, OnTheBagOfExtraBalls)
{
    Start(7);
    // Leaves six shots, of which the launch below spends one. The ten that are added to the
    // remaining five make the 15 awaited further down.
    Ammo().RemoveBalls(Ammo().BallAmount() - 6);
    const int gold = Setting("gold").Int();
    Launch(90);
    AwaitLesson();
    EXPECT_TRUE(Shows("Add 10 moves and continue playing!"));
    FollowTheHandTo(TheBoard().moreBallsBag->Owner().Position());
    // The bag opens a popup with a lesson of its own, so there are two hands to follow.
    AwaitLesson();
    FollowTheHandTo(Scenes::FindAll<GUIBuyMovesPopup>().front()->freeGroup->Position());
    Player().Until("the extra balls", [] { return Ammo().BallAmount() == 15; }, 10);
    // Equal gold shows that the extra balls were given and not bought.
    EXPECT_EQ(Setting("gold").Int(), gold);
    EXPECT_EQ(Setting("save_has_shows_more_moves_before").Int(), 1);
    ExpectPlayGoesOn();
}

// Three of the sizes share the shape 9:16 and differ in scale only; 768x1024 is the widest shape
// and 540x1260 the tallest. The names use an x because test names take only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, FollowsTheLesson,
                         testing::Values(Vec2{360, 640}, Vec2{540, 960}, Vec2{768, 1024}, Vec2{540, 1260},
                                         Vec2{1080, 1920}),
                         [](const auto& info) { return fmt::format("{}x{}", int(info.param.x), int(info.param.y)); });

} // namespace
} // namespace Lumo
