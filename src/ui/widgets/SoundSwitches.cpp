#include "ui/widgets/SoundSwitches.h"

#include "core/PlayerPrefUtils.h"
#include "core/SoundManager.h"
#include "engine/ui/Image.h"

namespace Lumo
{

void SoundSwitches::Show() const
{
    const SoundManager& sound = SoundManager::Instance();
    soundImage->SetPicture(sound.IsSoundOn() ? "icons/sound" : "icons/sound_off");
    musicImage->SetPicture(sound.IsMusicOn() ? "icons/music" : "icons/music_off");
}

void SoundSwitches::SwitchSound() const
{
    SoundManager::Instance().SwitchSound();
    PlayerPrefUtils::Save();
    Show();
}

void SoundSwitches::SwitchMusic() const
{
    SoundManager::Instance().SwitchMusic();
    PlayerPrefUtils::Save();
    Show();
}

} // namespace Lumo
