#pragma once

#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

/// Asks whether to leave the game, and answers once it has slid out.
class GUIQuitPopup : public GUIBasePopup
{
public:
    static constexpr auto NAME = "Quit Popup";

    enum class ActionState
    {
        /// Stay.
        BUTTON_1,
        /// Quit.
        BUTTON_2,
        CLOSE
    };

    void Configure(std::function<void(ActionState)> onAnimationOutEnd) { m_OnAnswer = std::move(onAnimationOutEnd); }
    void OnPressedButton1() { Answer(ActionState::BUTTON_1); }
    void OnPressedButton2() { Answer(ActionState::BUTTON_2); }
    void Close() override { Answer(ActionState::CLOSE); }

    void OnAnimationOutEnd() override;

private:
    void Answer(ActionState state);

    std::function<void(ActionState)> m_OnAnswer;
    ActionState m_State = ActionState::BUTTON_1;
};

GUIQuitPopup& BuildQuitPopup(Object& parent);

} // namespace Lumo
