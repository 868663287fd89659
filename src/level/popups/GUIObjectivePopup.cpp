/*
 * Shows the target's text, icon and amount, reports when the popup has arrived and again when it
 * has left, and closes on a tap or a timer.
 */
#include "level/popups/GUIObjectivePopup.h"

#include "board/rules/LevelData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/hud/IconForTargetConfigures.h"

namespace Lumo
{

namespace
{

constexpr float READING_SECONDS = 3;

} // namespace

void GUIObjectivePopup::Configure(const LevelData& level, Callback onShown, Callback onAnimationOutEnd)
{
    m_OnShown = std::move(onShown);
    m_OnClosed = std::move(onAnimationOutEnd);
    message->SetText(level.targetBallType == BallType::QuestAnyType ? "Save all the babies!" : "Bring them all down!");
    targetIcon->SetPicture(IconForTargetConfigures::GetIconByTargetType(level.targetBallType));
    amount->SetText("x" + std::to_string(level.targetBallAmount));
}

void GUIObjectivePopup::Close()
{
    // Clearing the flag lets one close through: after a tap at one second, the timer at three
    // finds it false.
    if (std::exchange(m_CanHide, false))
        Hide();
}

void GUIObjectivePopup::OnAnimationInEnd()
{
    GUIBasePopup::OnAnimationInEnd();
    Invoke(m_OnShown);
    // Set after the callback, so a Close made from within m_OnShown has no effect.
    m_CanHide = true;
    After(READING_SECONDS, [this] { Close(); });
}

void GUIObjectivePopup::OnAnimationOutEnd()
{
    GUIBasePopup::OnAnimationOutEnd();
    Invoke(m_OnClosed);
}

} // namespace Lumo
