#include "ui/popups/NoticePopups.h"

namespace Lumo
{

void GUINoticePopup::OnAnimationOutEnd()
{
    Invoke(m_OnClosed);
    GUIBasePopup::OnAnimationOutEnd();
}

void GUIWelcomeBackPopup::OnAnimationOutEnd()
{
    // It calls back after the queue has moved on, so it skips the notice's own call.
    GUIBasePopup::OnAnimationOutEnd(); // NOLINT(bugprone-parent-virtual-call)
    Invoke(m_OnClosed);
}

} // namespace Lumo
