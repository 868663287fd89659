/*
 * Plays sounds and music through SDL_mixer, with one shared table that maps names to files. A name
 * is looked up on first use and its entry kept, so later calls neither search nor log again.
 * Sounds are decoded once into memory, while music is opened anew each time and held as the single
 * current stream. The bookkeeping and the played event also work without a device; calls that need
 * one check the flag set by OpenDevice.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <utility>

namespace Lumo::Audio
{
namespace
{

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 32;
constexpr int FOREVER = -1;
constexpr int ALL_VOICES = -1;

struct Clip
{
    /// None for a clip that is missing or broken.
    std::optional<std::string> path;
    // Decoded at the first play that needs it, then kept until the device closes.
    Mix_Chunk* samples = nullptr;
    std::optional<std::uint64_t> lastFrame;
};

struct Music
{
    std::string name;
    Mix_Music* stream = nullptr;
    float volume = 1;
    bool paused = false;
    bool muted = false;
};

bool g_HasDevice = false;
bool g_SoundsMuted = false;
std::map<std::string, Clip, std::less<>> g_Clips;
Music g_Music;

// Clamps first, then cuts to a whole step: 0.5 becomes 64 of the mixer's 128.
int MixerVolume(float volume)
{
    return int(Clamp01(volume) * MIX_MAX_VOLUME);
}

Clip& ClipNamed(std::string_view name)
{
    const auto [place, isNew] = g_Clips.try_emplace(std::string(name));
    if (isNew && !(place->second.path = Resources::Locate(name, ".ogg")))
        Log::Error("There is no sound \"{}\"", name);
    return place->second;
}

/// None for a broken file. Left to open the file itself, the mixer does not always close it.
Mix_Chunk* Decode(const std::string& path)
{
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    return file ? Mix_LoadWAV_RW(file.get(), SDL_FALSE) : nullptr;
}

// Dropping the path makes later plays of this clip return early instead of failing and logging
// again.
void ReportBroken(std::string_view name)
{
    Log::Error("The sound \"{}\" is broken: {}", name, Mix_GetError());
    ClipNamed(name).path.reset();
}

// Muting sends 0 to the mixer but keeps the stored volume, which unmuting then restores.
void ApplyMusicVolume()
{
    if (g_HasDevice)
        Mix_VolumeMusic(g_Music.muted ? 0 : MixerVolume(g_Music.volume));
}

} // namespace

// Listeners hear of the sound before the checks for device, file and frame, so a silent play still
// counts. A muted one does not.
void PlaySound(std::string_view name, float volume)
{
    if (g_SoundsMuted)
        return;
    Clip& clip = ClipNamed(name);
    OnPlayed().Raise(std::string(name));

    // Copies that start together are in phase, and would only add up to clipping.
    if (!g_HasDevice || !clip.path || std::exchange(clip.lastFrame, Time::Frame()) == Time::Frame())
        return;
    if (!clip.samples && !(clip.samples = Decode(*clip.path)))
        return ReportBroken(name);

    // With all 32 voices busy there is no idle one (-1), and the voice that started longest ago is
    // cut off for the new sound.
    const int idle = Mix_GroupAvailable(ALL_VOICES);
    const int voice = idle >= 0 ? idle : Mix_GroupOldest(ALL_VOICES);
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, clip.samples, 0);
}

void StopSounds()
{
    if (g_HasDevice)
        Mix_HaltChannel(ALL_VOICES);
}

void SetSoundsMuted(bool muted)
{
    g_SoundsMuted = muted;
    if (muted)
        StopSounds();
}

void PlayMusic(std::string_view name, float volume)
{
    // Copied before stopping, because the view may point into the current music's name, which
    // StopMusic clears.
    std::string next(name);
    StopMusic();
    g_Music.name = std::move(next);
    SetMusicVolume(volume);
    if (const Clip& clip = ClipNamed(g_Music.name); g_HasDevice && clip.path)
    {
        g_Music.stream = Mix_LoadMUS(clip.path->c_str());
        if (!g_Music.stream || Mix_PlayMusic(g_Music.stream, FOREVER) != 0)
            ReportBroken(g_Music.name);
    }
    if (!g_Music.muted)
        OnPlayed().Raise(g_Music.name);
}

void StopMusic()
{
    Mix_FreeMusic(std::exchange(g_Music.stream, nullptr));
    g_Music.name.clear();
    // Clears the pause too, or the next music would count as paused.
    SetMusicPaused(false);
}

void SetMusicPaused(bool paused)
{
    g_Music.paused = paused;
    if (g_HasDevice)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void SetMusicMuted(bool muted)
{
    g_Music.muted = muted;
    ApplyMusicVolume();
}

void SetMusicVolume(float volume)
{
    g_Music.volume = volume;
    ApplyMusicVolume();
}

const std::string& CurrentMusic()
{
    return g_Music.name;
}

// Goes by name and pause flag alone, so it is also true for music that is muted, missing or
// without a device.
bool IsMusicPlaying()
{
    return !g_Music.name.empty() && !g_Music.paused;
}

Event<const std::string&>& OnPlayed()
{
    static Event<const std::string&> event;
    return event;
}

void OpenDevice()
{
    g_HasDevice = Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0;
    if (g_HasDevice)
        Mix_AllocateChannels(VOICES);
    else
        Log::Info("Playing without sound: {}", Mix_GetError());
}

void CloseDevice()
{
    // Playback ends before the samples are freed, and both come before the mixer closes. Emptying
    // the table means names are looked up afresh after a reopening.
    StopMusic();
    StopSounds();
    for (const auto& [name, clip] : std::exchange(g_Clips, {}))
        Mix_FreeChunk(clip.samples);
    if (std::exchange(g_HasDevice, false))
        Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace Lumo::Audio
