/*
 * Carries a screen through its states: put away, sliding in, visible, sliding out, and inactive
 * again. The manager starts each change with `OnActivated` or `OnDeactivated`, which set the flags
 * and then call the virtual hooks. An animated screen must finish by calling `OnAnimationInEnd` or
 * `OnAnimationOutEnd`, as these clear the transition flags that the manager waits on.
 */
#include "ui/screens/BaseScreen.h"

#include "engine/core/Contain.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "ui/screens/CancelTrigger.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo
{

void BaseScreen::Initialize(ScreenManager& manager, bool isCopy)
{
    m_Manager = manager;
    m_IsDuplicate = isCopy;
    // Found before `PutAway`, which switches touches off through it.
    m_CanvasGroup = Owner().GetInChildren<CanvasGroup>();
    PutAway();
    if (cancelSelection)
        for (CancelTrigger* trigger : Owner().GetAllInChildren<CancelTrigger>())
            trigger->SetCancelAction([this] { HandleCancel(); });
}

void BaseScreen::PutAway()
{
    InteractionsEnabled(false);
    m_Visible = m_TransitioningIn = m_TransitioningOut = false;
    Owner().SetActive(false);
}

bool BaseScreen::IsTransitioning() const
{
    return Owner().IsActive() && (m_TransitioningIn || m_TransitioningOut);
}

int BaseScreen::CompareTo(const BaseScreen* other) const
{
    // Gives the sign of the difference: `Popup` (100) against `Normal` (0) is 1, the reverse -1,
    // equals 0. Any screen ranks above null.
    return other ? (layerPriority > other->layerPriority) - (layerPriority < other->layerPriority) : 1;
}

void BaseScreen::OnActivated()
{
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    // A screen that was covered but stayed visible only gets its interaction back, with no second
    // animation or `OnShow`.
    if (m_Visible)
    {
        StartRoutine(SetInteractionsWhenStill(true));
        return;
    }
    // Set before the hooks run, because the default `OnAnimationIn` ends at once and clears
    // `m_TransitioningIn`.
    m_Visible = m_TransitioningIn = true;
    m_TransitioningOut = false;
    // A screen that fails must not take the manager's loop, and every later popup, with it.
    Contain([this] {
        OnAnimationIn();
        OnShow();
        onShow.Raise(*this);
    });
}

void BaseScreen::OnDeactivated(bool hide, bool destroy)
{
    // Recorded before the early return, so that a copy already sliding out is still destroyed at
    // the end of its slide.
    m_CanBeDestroyed |= hide && destroy;
    if (!m_Visible)
        return;
    if (!hide)
    {
        StartRoutine(SetInteractionsWhenStill(false));
        return;
    }
    m_Visible = m_TransitioningIn = false;
    m_TransitioningOut = true;
    InteractionsEnabled(false);
    Contain([this] {
        OnAnimationOut();
        OnHide();
    });
}

void BaseScreen::OnAnimationInEnd()
{
    InteractionsEnabled(true);
    m_TransitioningIn = false;
}

void BaseScreen::OnAnimationOutEnd()
{
    Owner().SetActive(false);
    m_TransitioningOut = false;
    if (m_IsDuplicate && m_CanBeDestroyed)
        Owner().Destroy();
    onHide.Raise(*this);
    Invoke(m_OnAnimationOutEnd);
}

void BaseScreen::InteractionsEnabled(bool enabled)
{
    if (m_CanvasGroup)
        m_CanvasGroup->SetTakesTouches(enabled);
    if (enabled)
        StartRoutine(RestoreSelection());
}

Routine BaseScreen::SetInteractionsWhenStill(bool enabled)
{
    co_await Until([this] { return !IsTransitioning(); });
    InteractionsEnabled(enabled);
}

Routine BaseScreen::RestoreSelection()
{
    co_await EndOfFrame();
    // The screen may have been hidden during the wait.
    if (!m_Visible)
        co_return;
    // The remembered control comes first, then the default, then the first interactable one.
    // Without keys in use, the selection is cleared.
    Selectable* choice = m_SelectedObject ? m_SelectedObject : defaultSelection;
    for (Selectable* control : Owner().GetAllInChildren<Selectable>(Search::ActiveOnly))
        if (!choice && control->IsInteractable())
            choice = control;
    UiInput::Select(UiInput::IsUsingKeys() ? choice : nullptr);
}

void BaseScreen::HandleCancel()
{
    if (!m_Manager || !cancelSelection)
        return;
    // With `instantCancelButton` off, the first press selects the control and the second submits
    // it.
    if (!m_Manager->instantCancelButton && UiInput::Selection() != cancelSelection)
        UiInput::Select(cancelSelection);
    else
        cancelSelection->Submit();
}

} // namespace Lumo
