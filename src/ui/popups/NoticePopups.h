#pragma once

#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

class Label;

/// A popup that is only read and closed. It calls back just before the queue moves on.
class GUINoticePopup : public GUIBasePopup
{
public:
    Ref<Label> messageText;

    void Configure(Callback onAnimationOutEnd) { m_OnClosed = std::move(onAnimationOutEnd); }
    void SetMessage(std::string message);

    void OnAnimationOutEnd() override;

protected:
    Callback m_OnClosed;
};

using GUINoConnectionPopup = GUINoticePopup;
using GUICreditPopup = GUINoticePopup;
using GUICannotSavePopup = GUINoticePopup;

/// Greets a player who returns to the game. It calls back after the queue has moved on.
class GUIWelcomeBackPopup : public GUINoticePopup
{
public:
    void OnAnimationOutEnd() override;
};

/// "No Connection Popup"
GUINoConnectionPopup& BuildNoConnectionPopup(Object& parent);
/// "ComeBack Popup"
GUIWelcomeBackPopup& BuildWelcomeBackPopup(Object& parent);
/// "Popup Credit"
GUICreditPopup& BuildCreditPopup(Object& parent);
/// "Cannot Save Popup"
GUICannotSavePopup& BuildCannotSavePopup(Object& parent);

} // namespace Lumo
