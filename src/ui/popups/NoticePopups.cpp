#include "ui/popups/NoticePopups.h"

#include "engine/ui/Label.h"

namespace Lumo
{

void GUINoticePopup::SetMessage(std::string message)
{
    messageText->SetText(std::move(message));
}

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
