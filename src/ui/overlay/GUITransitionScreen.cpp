/*
 * Closes and opens the curtain by playing its clips in coroutines, and calls back when each has
 * ended. `Show` stops every routine and starts one closing; `Hide` starts at most one opening, and
 * each caller waits for it in a routine of its own.
 */
#include "ui/overlay/GUITransitionScreen.h"

#include "engine/platform/Display.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace Lumo
{

void GUITransitionScreen::Configure()
{
    m_CurrentState = State::HIDE;
    SetPresent(false);
}

void GUITransitionScreen::Show(Callback onComplete)
{
    // Whoever waited for the curtain to open belongs to the scene that is now leaving.
    StopAllRoutines();
    m_Closing = StartRoutine(DoShow(std::move(onComplete)));
}

void GUITransitionScreen::Hide(Callback onComplete)
{
    // The state is HIDE while the curtain closes too, so a call made then returns at once and the
    // closing runs on.
    if (m_CurrentState == State::HIDE)
        return Invoke(onComplete);
    if (!m_Opening.IsRunning())
        m_Opening = StartRoutine(DoHide());
    StartRoutine(CallWhenOpen(std::move(onComplete)));
}

Routine GUITransitionScreen::DoShow(Callback onComplete)
{
    m_CurrentState = State::HIDE;
    SetPresent(true);
    co_await Seconds(skeletonAnimation->Play("show"));
    m_CurrentState = State::SHOW;
    // Emptied by hand, because this routine is still running during the callback, which would
    // otherwise find `IsClosing` true.
    m_Closing = {};
    skeletonAnimation->Loop("idle");
    Invoke(onComplete);
}

Routine GUITransitionScreen::DoHide()
{
    co_await Seconds(skeletonAnimation->Play("hide"));
    m_CurrentState = State::HIDE;
    SetPresent(false);
}

Routine GUITransitionScreen::CallWhenOpen(Callback onComplete)
{
    co_await m_Opening;
    Invoke(onComplete);
}

void GUITransitionScreen::SetPresent(bool present)
{
    skeletonAnimation->SetEnabled(present);
    touchShield->SetEnabled(present);
}

void GUITransitionScreen::ConfigureSizeDependOnScreenRatio()
{
    const Vec2 screen = Display::Size();
    // 1620 by 1080 gives 1.5 and is enlarged; 1920 by 1080 gives 1.78 and stays at 1.
    Owner().SetLocalScale(screen.y / screen.x <= 1.5f ? 1.2f : 1.f);
}

} // namespace Lumo
