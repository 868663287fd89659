/*
 * Slides the buttons, the plank and the shade in and out together, and raises an event when the
 * movement is over. Show and Close change m_IsPausing at once, then stop the slide under way and
 * start their own, so a slide cut short never raises its event. The pause button ignores presses
 * during a slide, but Close can still interrupt one.
 */
#include "level/popups/PauseMenu.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace Lumo
{

namespace
{

constexpr float SLIDE_SECONDS = 0.3f;
// The same as GAP in BuildPauseMenu, whose plank is only long enough for this spacing.
constexpr float BUTTON_GAP = 20;
constexpr float SHADE_OPACITY = 0.7f;
/// The plank's width when the menu is put away, behind the pause button.
constexpr float FOLDED_PLANK = 0.3f;

// Ends the button's earlier tweens first, so that a slide turned back midway goes on from where
// the button is.
void Slide(CanvasGroup& button, float x, float alpha)
{
    Tweens::Kill(button.Owner());
    Tweens::AnchoredMoveX(UiRect::Of(button.Owner()), x, SLIDE_SECONDS);
    Tweens::Fade(button, alpha, SLIDE_SECONDS);
}

} // namespace

void PauseMenu::Configure()
{
    switches.Show();
    canUseMenu = true;
}

void PauseMenu::Show()
{
    m_IsPausing = true;
    m_Slide.Stop();
    m_Slide = StartRoutine(DoShow());
}

void PauseMenu::Close(bool willShowOtherPopup)
{
    m_IsPausing = false;
    m_Slide.Stop();
    m_Slide = StartRoutine(DoClose(willShowOtherPopup));
}

Routine PauseMenu::DoShow()
{
    float x = BUTTON_GAP;
    for (CanvasGroup* button : buttons)
    {
        button->Owner().SetActive(true);
        Slide(*button, x, 1);
        x += UiRect::Of(button->Owner()).Size().x + BUTTON_GAP;
    }
    ShowShadeAndPlank(true);
    co_await Seconds(SLIDE_SECONDS);
    onShownPauseMenu.Raise();
}

Routine PauseMenu::DoClose(bool willShowOtherPopup)
{
    for (CanvasGroup* button : buttons)
        Slide(*button, 0, 0);
    ShowShadeAndPlank(false);
    co_await Seconds(SLIDE_SECONDS);
    // Listeners are told while the buttons are still active, though already faded out.
    onHidedPauseMenu.Raise(willShowOtherPopup);
    for (const CanvasGroup* button : buttons)
        button->Owner().SetActive(false);
}

void PauseMenu::ShowShadeAndPlank(bool shown)
{
    Tweens::Kill(shade->Owner());
    Tweens::Kill(plank->Owner());
    if (shown)
    {
        shade->SetEnabled(true);
        Tweens::Fade(*shade, SHADE_OPACITY, SLIDE_SECONDS);
        plank->Owner().SetLocalScale({FOLDED_PLANK, 1});
        Tweens::Scale(plank->Owner(), 1, SLIDE_SECONDS).SetEase(Ease::OutBack);
    }
    else
    {
        Tweens::Fade(*shade, 0, SLIDE_SECONDS).OnComplete(Guarded(*this, [this] { shade->SetEnabled(false); }));
        Tweens::Scale(plank->Owner(), Vec2{FOLDED_PLANK, 1}, SLIDE_SECONDS);
    }
    Tweens::Fade(*plank, shown ? 1 : 0, SLIDE_SECONDS);
}

void PauseMenu::OnBackgroundPressed()
{
    if (m_IsPausing)
        Close(false);
}

void PauseMenu::OnPausePressed()
{
    if (!canUseMenu || m_Slide.IsRunning())
        return;
    if (m_IsPausing)
        Close(false);
    else
        Show();
}

void PauseMenu::OnBackPressed()
{
    // The event below goes out at once; onHidedPauseMenu follows with true when the slide ends.
    Close(true);
    onPressedBack.Raise();
}

void PauseMenu::OnClickCredit()
{
    Close(true);
    onPressedCredit.Raise();
}

} // namespace Lumo
