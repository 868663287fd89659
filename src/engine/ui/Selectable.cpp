/*
 * Tells a control when its interactable flag really changes, and gathers the conditions for using
 * it.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Lumo
{

void Selectable::SetInteractable(bool interactable)
{
    if (std::exchange(m_Interactable, interactable) != interactable)
        OnInteractableChanged();
}

bool Selectable::IsUsable() const
{
    return IsLive() && m_Interactable && CanvasGroup::LetsTouchesReach(Owner());
}

} // namespace Lumo
