#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

/// Sounds and music by name: "Sounds/pop" is `assets/sound/Sounds/pop.ogg`. Volumes run from 0 to 1.
/// With no device everything works the same, in silence. A missing or broken clip is logged once.
namespace Lumo::Audio
{

/// Plays on top of whatever is playing.
void PlaySound(std::string_view name, float volume = 1);
void StopSounds();
void SetSoundsMuted(bool muted);

/// Replaces the music, and loops it from its beginning.
void PlayMusic(std::string_view name, float volume = 1);
void StopMusic();
void SetMusicPaused(bool paused);
/// Muted music runs on unheard.
void SetMusicMuted(bool muted);
void SetMusicVolume(float volume);
/// Empty when there is none.
const std::string& CurrentMusic();
/// Set, and not paused.
bool IsMusicPlaying();

/// With the name of each sound or music that starts and is not muted.
Event<const std::string&>& OnPlayed();

// For the window's loop.
void OpenDevice();
void CloseDevice();

} // namespace Lumo::Audio
