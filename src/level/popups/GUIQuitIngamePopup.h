#pragma once

#include "level/popups/GUIChoicePopup.h"
#include "level/popups/PopupAnswers.h"

namespace Lumo
{

class Label;

/// Asks whether to give the level up, and holds the switches for sound and music.
class GUIQuitIngamePopup : public GUIChoicePopup
{
public:
    using State = QuitAnswer;

    Ref<Label> levelText;
    Ref<Image> soundImage;
    Ref<Image> musicImage;

    void Configure(std::function<void(State)> onAnswer);

    void Quit() { Choose(m_OnAnswer, State::CLOSE); }
    void Resume() { Choose(m_OnAnswer, State::RESUME); }
    void Close() override { Resume(); }
    void ChangeSound();
    void ChangeMusic();

private:
    void ShowSwitches();

    std::function<void(State)> m_OnAnswer;
};

} // namespace Lumo
