/*
 * Turns touches into a scale tween on the face and a click event. Press and release share one
 * tween handle, so each stops the other's motion before starting its own. A clicked release goes
 * through Submit, which checks usability before raising the event.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace Lumo
{
namespace
{

constexpr float PRESSED_SCALE = 0.92f;
constexpr float PRESS_TIME = 0.06f;
constexpr float RELEASE_TIME = 0.2f;
constexpr float DIMMED_ALPHA = 0.5f;

} // namespace

Button& Button::OnClick(Callback callback)
{
    onClick.Subscribe(*this, std::move(callback));
    return *this;
}

void Button::OnPress()
{
    m_Give.Kill();
    if (face)
        m_Give = Tweens::Scale(*face, PRESSED_SCALE, PRESS_TIME).UseRealTime();
}

void Button::OnRelease(bool clicked)
{
    m_Give.Kill();
    if (face)
        m_Give = Tweens::Scale(*face, 1, RELEASE_TIME).SetEase(Ease::OutBack).UseRealTime();
    if (clicked)
        Submit();
}

void Button::Submit()
{
    if (IsUsable())
        onClick.Raise();
}

void Button::OnDisable()
{
    // Killed before the reset, or the tween could go on changing the scale.
    m_Give.Kill();
    if (face)
        face->SetLocalScale(1);
}

void Button::OnInteractableChanged()
{
    if (face)
        face->GetOrAdd<CanvasGroup>().SetAlpha(IsInteractable() ? 1 : DIMMED_ALPHA);
}

} // namespace Lumo
