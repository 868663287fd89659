/*
 * Turns game events into clip names and hands them to Audio, filtered by two stored switches.
 * Effects pass through PlaySingle, which drops them while sound is off. Music passes through
 * PlayMusic, which notes the name even while music is off, so that SwitchMusic can start it later.
 * Muting changes neither the switch nor the noted name.
 */
#include "core/SoundManager.h"

#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"

#include <fmt/core.h>

namespace Lumo
{
namespace
{

/// Low enough for the effects to stand out.
constexpr float MUSIC_VOLUME = 0.6f;
constexpr auto HOME_THEME = "bg_maintheme";
constexpr const char* LEVEL_THEMES[] = {"bg_beachtheme", "bg_bunnytheme", "bg_beachtheme"};
constexpr const char* MISSIONS[] = {"mission_chestnut", "mission_boss", "mission_panda", "mission_squirrel",
                                    "mission_worm"};
/// Clips that come in variants have this many, numbered from 1.
constexpr int VARIANTS = 3;

int AnyVariant()
{
    return Random::Effects().Int(0, VARIANTS);
}

// A switch that was never stored counts as on.
bool IsOn(const char* switchKey)
{
    return PlayerPrefUtils::GetBool(switchKey, true);
}

// Starts from the stored value, not from the manager's field, so the caller must copy the result
// into that field.
bool Flip(const char* switchKey)
{
    const bool on = !IsOn(switchKey);
    PlayerPrefUtils::SetBool(switchKey, on);
    return on;
}

} // namespace

void SoundManager::OnCreate()
{
    PersistentSingleton::OnCreate();
    m_isSoundOn = IsOn(PlayerPrefConsts::PREFS_SOUND_SWITCH);
    m_isMusicOn = IsOn(PlayerPrefConsts::PREFS_MUSIC_SWITCH);
}

void SoundManager::OnStart()
{
    // Music asked for before this point wins: the home theme starts only if no name has been noted
    // yet.
    if (IsInstance() && m_Music.empty())
        PlayHomeMusic();
}

void SoundManager::SwitchSound()
{
    m_isSoundOn = Flip(PlayerPrefConsts::PREFS_SOUND_SWITCH);
}

void SoundManager::SwitchMusic()
{
    m_isMusicOn = Flip(PlayerPrefConsts::PREFS_MUSIC_SWITCH);
    // PlayMusic takes its name by value, so it gets a copy of m_Music and can move it back into
    // the field.
    if (!m_isMusicOn)
        Audio::StopMusic();
    else if (!m_Music.empty())
        PlayMusic(m_Music);
}

void SoundManager::PlayHomeMusic()
{
    PlayMusic(HOME_THEME);
}

void SoundManager::PlayInGameMusic()
{
    PlayMusic(Random::Effects().Pick(LEVEL_THEMES));
}

void SoundManager::MuteMusic()
{
    Audio::SetMusicMuted(true);
}

void SoundManager::UnMuteMusic()
{
    Audio::SetMusicMuted(false);
}

void SoundManager::PlaySingle(std::string_view clip)
{
    if (m_isSoundOn)
        Audio::PlaySound(fmt::format("Sounds/{}", clip));
}

void SoundManager::PlayMissionStart()
{
    PlaySingle(Random::Effects().Pick(MISSIONS));
}

void SoundManager::PlayInGameStar(int index)
{
    PlayVariant("in_game_star", index);
}

void SoundManager::PlayFailed()
{
    PlaySingle("failed");
    // Runs even with sound off. m_Music keeps its name, so switching music off and on again
    // restarts it.
    Audio::StopMusic();
}

void SoundManager::PlayWin()
{
    PlaySingle("win");
    Audio::StopMusic();
}

void SoundManager::PlayWinStar(int index)
{
    PlayVariant("win_star", index);
}

void SoundManager::PlayFireworks()
{
    PlayVariant("fireworks", AnyVariant());
}

void SoundManager::PlayBallPopping()
{
    PlayVariant("ball_popping", AnyVariant());
}

void SoundManager::PlayBallClearPopping()
{
    PlayVariant("ball_clear_popping", AnyVariant());
}

void SoundManager::PlayVariant(std::string_view clip, int index)
{
    // An index from 0 becomes a suffix from 1, held to the variants there are: 0 gives "_1", 2
    // gives "_3", and 7 gives "_3" as well.
    PlaySingle(fmt::format("{}_{}", clip, std::clamp(index + 1, 1, VARIANTS)));
}

void SoundManager::PlayMusic(std::string name)
{
    m_Music = std::move(name);
    if (m_isMusicOn)
        Audio::PlayMusic("Musics/" + m_Music, MUSIC_VOLUME);
}

} // namespace Lumo
