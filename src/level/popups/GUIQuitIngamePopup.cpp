#include "level/popups/GUIQuitIngamePopup.h"

#include "core/DataManager.h"
#include "core/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace Lumo
{

void GUIQuitIngamePopup::Configure(std::function<void(State)> onAnswer)
{
    m_OnAnswer = std::move(onAnswer);
    levelText->SetText(fmt::format("Chapter {}", DataManager::SelectedLevel()));
    ShowSwitches();
}

void GUIQuitIngamePopup::ChangeSound()
{
    SoundManager::Instance().SwitchSound();
    ShowSwitches();
}

void GUIQuitIngamePopup::ChangeMusic()
{
    SoundManager::Instance().SwitchMusic();
    ShowSwitches();
}

void GUIQuitIngamePopup::ShowSwitches()
{
    soundImage->SetPicture(SoundManager::Instance().IsSoundOn() ? "icons/sound" : "icons/sound_off");
    musicImage->SetPicture(SoundManager::Instance().IsMusicOn() ? "icons/music" : "icons/music_off");
}

} // namespace Lumo
