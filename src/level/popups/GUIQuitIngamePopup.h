#pragma once

#include "level/popups/GUIChoicePopup.h"
#include "level/popups/PopupAnswers.h"
#include "ui/widgets/SoundSwitches.h"

namespace Lumo
{

class Label;

/// Asks whether to give the level up, and holds the switches for sound and music.
class GUIQuitIngamePopup : public GUIChoicePopup
{
public:
    using State = QuitAnswer;

    Ref<Label> levelText;
    SoundSwitches switches;

    void Configure(std::function<void(State)> onAnswer);

    void Quit() { Choose(m_OnAnswer, State::CLOSE); }
    void Resume() { Choose(m_OnAnswer, State::RESUME); }
    void Close() override { Resume(); }
    void ChangeSound() { switches.SwitchSound(); }
    void ChangeMusic() { switches.SwitchMusic(); }

private:
    std::function<void(State)> m_OnAnswer;
};

} // namespace Lumo
