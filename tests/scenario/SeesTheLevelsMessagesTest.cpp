/*
 * Plays the level's splashes, flying icon, popups and pause menu inside a running level and checks
 * that each one finishes and hands the board back. The tests open a level of twenty shots that a
 * miss does not end, then start a piece of interface directly, through the board's display or a
 * scene lookup. From there they advance the game with waits and presses, and judge by visible
 * text, callbacks and the count of shots.
 */
#include "core/Const.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "level/effects/FlyingIcon.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/BoardMessages.h"
#include "level/hud/BoardStatusBar.h"
#include "level/popups/GUITutorial.h"
#include "level/popups/GUIWarningLostProgressPopup.h"
#include "level/popups/PauseMenu.h"
#include "scenario/LevelScenario.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo
{
namespace
{

using SeesTheLevelsMessages = LevelScenario;

TEST_F(SeesTheLevelsMessages, EachSplashEndsAndGivesTheBoardBack)
{
    Open(Hopeless(20));
    BoardMessages& messages = *TheBoard().display->messages;
    const auto play = [&](Routine splash) {
        // The splash is a routine moved into the messages object, and the handle is the only way
        // the test learns that it has ended.
        const RoutineHandle running = messages.StartRoutine(std::move(splash));
        Player().Until("the splash to end", [&] { return !running.IsRunning(); }, 10);
        Do("wait 0.5");
        // A splash that left time slowed or stopped fails here. The miss then shows that the board
        // takes input again, since it must cost exactly one shot.
        EXPECT_EQ(Time::Scale(), 1);
        const int shots = Shots();
        Miss();
        EXPECT_EQ(Shots(), shots - 1);
    };

    play(messages.ShowSplashWinMessage());
    play(messages.ShowYouAreTheBest());
    play(messages.ShowUnlockChest(BallType::BoosterFireball));
    play(messages.ShowUnlockChest(BallType::BoosterSwap3Balls));
}

TEST_F(SeesTheLevelsMessages, AnIconFliesToItsTargetAndGoes)
{
    Open(Hopeless(20));
    const Image& target = *TheBoard().display->boardStatusBar->targetIcon;
    // Stays empty until the arrival callback runs, so an icon that never arrived is told apart
    // from one that arrived off its target.
    std::optional<float> missedBy;
    BoardStatusBar::ShowFlyingIcon("icons/pig", {3, -2}, target, true, [&] {
        missedBy = Distance(Scenes::Find<FlyingIcon>()->Owner().Position(), target.Owner().Position());
    });
    Do("wait 2.4");
    ASSERT_TRUE(missedBy);
    EXPECT_LT(*missedBy, 0.01f);
    EXPECT_FALSE(Scenes::Find<FlyingIcon>());
}

TEST_F(SeesTheLevelsMessages, TheQuitWarningAndTheTutorialOpenAndClose)
{
    Open(Hopeless(20));
    ScreenManager& popups = *TheBoard().display->popupManager;
    bool taught = false;
    popups.Open<GUIWarningLostProgressPopup>(Const::POPUP_QUIT_IN_GAME_WITH_STREAK);
    // Requested while the warning is already open. Its text is waited for only after the warning
    // has been answered with "Play on".
    popups.Open<GUITutorial>("Tutorial Popup", "cat", "throw", "Drag to aim", [&] { taught = true; }, 0.5f);

    Do("wait 2");
    EXPECT_TRUE(ShowsExactly("Rabbits") && ShowsExactly("Stars"));
    Do("press Play on");
    Do("until text Drag to aim");
    Do("wait 1");
    Choose("Got it");
    EXPECT_TRUE(taught);
}

TEST_F(SeesTheLevelsMessages, ThePauseMenuSlidesOutAndReportsItsChoice)
{
    Open(Hopeless(20));
    PauseMenu& menu = *Scenes::FindByName("Hud")->GetInChildren<PauseMenu>();
    menu.Owner().SetActive(true);
    menu.Configure();
    bool wentBack = false;
    menu.onPressedBack.Subscribe(menu, [&] { wentBack = true; });

    menu.OnPausePressed();
    menu.OnPausePressed(); // Ignored while it slides.
    Do("wait 0.5");
    // Had the second press counted, the menu would have been sent back in and this would be false.
    ASSERT_TRUE(menu.IsPausing());

    Choose("home");
    EXPECT_TRUE(wentBack);
    EXPECT_FALSE(menu.IsPausing() || Offers("home"));

    // Out again, a press on the shaded board puts it away and shoots nothing.
    menu.OnPausePressed();
    Do("wait 0.5");
    Do("tap 270 600");
    Do("wait 0.5");
    EXPECT_FALSE(menu.IsPausing() || Offers("home"));
    // Still the twenty shots the level opened with, so the tap that closed the menu did not reach
    // the cannon.
    EXPECT_EQ(Shots(), 20);
}

} // namespace
} // namespace Lumo
