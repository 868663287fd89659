/*
 * Flips the sound or music setting, saves the preferences and redraws both switches from the state
 * that `SoundManager` reports. The menu should call `Show` once before use, so that the icons
 * match the setting.
 */
#include "ui/widgets/SoundSwitches.h"

#include "core/PlayerPrefUtils.h"
#include "core/SoundManager.h"
#include "engine/ui/Image.h"

namespace Lumo
{
namespace
{

constexpr auto OFF_FACE = "ui/round/off";

void ShowSwitch(Image& icon, Picture& onFace, bool on, std::string_view onIcon, std::string_view offIcon)
{
    icon.SetPicture(on ? onIcon : offIcon);
    auto* face = icon.Owner().Parent()->Get<Image>();
    if (!face)
        return;
    // The face must be copied before it is first replaced, or there would be nothing to restore
    // when the switch goes back on.
    if (!onFace)
        onFace = face->GetPicture();
    face->SetPicture(on ? onFace : Picture(OFF_FACE));
}

} // namespace

void SoundSwitches::Show()
{
    const SoundManager& sound = SoundManager::Instance();
    ShowSwitch(*soundImage, m_SoundFace, sound.IsSoundOn(), "icons/sound", "icons/sound_off");
    ShowSwitch(*musicImage, m_MusicFace, sound.IsMusicOn(), "icons/music", "icons/music_off");
}

void SoundSwitches::SwitchSound()
{
    SoundManager::Instance().SwitchSound();
    PlayerPrefUtils::Save();
    Show();
}

void SoundSwitches::SwitchMusic()
{
    SoundManager::Instance().SwitchMusic();
    PlayerPrefUtils::Save();
    Show();
}

} // namespace Lumo
