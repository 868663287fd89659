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
    GUIBasePopup::OnAnimationOutEnd();
    Invoke(m_OnClosed);
}

} // namespace Lumo
