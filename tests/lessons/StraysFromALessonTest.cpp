/*
 * Leaves the path that a lesson expects, by quitting, resizing, running low on shots, closing a
 * popup or ending the level, and checks that the game does not get stuck. Where a shipped level
 * would get in the way, StartAs puts a small board under its number, so that the lesson tied to
 * that number meets a known layout.
 */
#include "cannon/CannonAmmo.h"
#include "combo/ComboManager.h"
#include "driver/bot/Lessons.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "lessons/LessonScenario.h"
#include "level/popups/GUIBuyMovesPopup.h"
#include "level/tutorial/TutorialMaskController.h"

namespace Lumo
{
namespace
{

class StraysFromALesson : public LessonScenario
{
protected:
    /// Puts a board of the test's own under a lesson's level number.
    void StartAs(int level, std::string_view lastRow, std::string_view queue = {})
    {
        // The board has to be in place before Start loads the level.
        Ship(fmt::format("level_{}", level), Draw(fmt::format("B B G G V V V O O R R\n{}", lastRow), queue));
        Start(level);
    }

    // Five shots left is where the lesson on extra balls comes in. More than five must be loaded
    // beforehand.
    static void RunLow() { TheBoard().ammo->RemoveBalls(TheBoard().ammo->BallAmount() - 5); }
};

TEST_F(StraysFromALesson, ThatHasNoTextAndShootsFreely)
{
    // Without any texts, levels that otherwise teach something have to play like plain ones.
    data.Write("Catalogues/lessons.json", "{}");
    for (const int level : {3, 4, 6, 12})
    {
        StartAs(level, "B B G G f V O O R R");
        ExpectPlayGoesOn();
    }
}

TEST_F(StraysFromALesson, ByAskingToQuitDuringAForcedShot)
{
    Start(6);
    AwaitLesson();
    OpenPopup("Quit Level", "Quit Ingame Popup");
    EXPECT_EQ(Do("autoplay")["result"].Text(), "win");
}

TEST_F(StraysFromALesson, ThroughAResizeToAShorterScreen)
{
    options.size = {540, 1260};
    Start(6);
    AwaitLesson();
    // The width stays the same and only the height shrinks, so the bubble has less room below the
    // status bar.
    Do("size 540 960");
    Do("wait 0.5");
    ExpectStatusBarInSight();
}

TEST_F(StraysFromALesson, OnASideMapWhereThereIsNone)
{
    Do("level 3 1 level_");
    Do("until aiming");
    RunLow();
    ExpectPlayGoesOn();
}

TEST_F(StraysFromALesson, ByRunningLowInALevelThatHasHadOne)
{
    StartAs(3, "B B G G V V O O R R");
    // If no lesson was followed here, the level would not have had one, and the rest would prove
    // nothing.
    ASSERT_TRUE(Bot::FollowLesson(Player()));
    RunLow();
    ExpectPlayGoesOn();
}

TEST_F(StraysFromALesson, WhenTheFreeBagIsClosedUnderIt)
{
    StartAs(LEVEL, "B B G G V V O O R R");
    RunLow();
    AwaitLesson();
    Bot::FollowLesson(Player());
    AwaitLesson();
    // Closes the popup instead of taking its offer, while the second lesson still points into it.
    Scenes::FindAll<GUIBuyMovesPopup>().front()->Close();
    ExpectPlayGoesOn();
    // Still 0, whereas taking the free balls sets it to 1.
    EXPECT_EQ(Setting("save_has_shows_more_moves_before").Int(), 0);
}

TEST_F(StraysFromALesson, BySpendingAPowerBeforeItCanBeMixed)
{
    StartAs(10, "B B G G V V O O R R");
    Combo::ComboManager& combos = *TheBoard().comboManager;
    constexpr int GREEN = 1;
    constexpr int ORANGE = 2;
    // The first power is earned and used up before the second arrives, so the two are never ready
    // together.
    combos.GotCombo(ORANGE);
    Do("wait 2");
    TapOn(combos.GetUIComboTransform(ORANGE)->Position());
    Do("wait 3");
    combos.GotCombo(GREEN);

    AwaitLesson();
    // Only the green power is left to point at, and following the lesson once has to be enough.
    ExpectHandOn(combos.GetUIComboTransform(GREEN)->Position());
    Bot::FollowLesson(Player());
    ExpectPlayGoesOn();
}

TEST_F(StraysFromALesson, WhenTheLevelEndsInSlowMotion)
{
    StartAs(41, "B B G G D2 = O O R R");
    Launch(90);
    AwaitLesson();
    // Resets the overlay while time is still slowed, which must bring the speed back as well as
    // hide the lesson.
    Overlay().Reset();
    Do("wait 0.2");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Overlay().IsShowing());
}

} // namespace
} // namespace Lumo
