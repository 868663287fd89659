/*
 * Stores the answer that was pressed and reports it after the popup slides out.
 */
#include "ui/popups/GUIQuitPopup.h"

namespace Lumo
{

void GUIQuitPopup::Answer(ActionState state)
{
    m_State = state;
    Hide();
}

void GUIQuitPopup::OnAnimationOutEnd()
{
    GUIBasePopup::OnAnimationOutEnd();
    Invoke(m_OnAnswer, m_State);
}

} // namespace Lumo
