#pragma once

#include "core/Singleton.h"

#include <string>
#include <string_view>

namespace Lumo
{

/// The game's music and sound effects, and the player's two switches for them.
class SoundManager : public PersistentSingleton<SoundManager>
{
public:
    void OnCreate() override;
    void OnStart() override;

    bool IsSoundOn() const { return m_isSoundOn; }
    bool IsMusicOn() const { return m_isMusicOn; }
    void SwitchSound();
    void SwitchMusic();

    void PlayHomeMusic();
    void PlayInGameMusic();
    void MuteMusic();
    void UnMuteMusic();

    /// Plays "Sounds/<clip>" over whatever is playing, if sound is on.
    void PlaySingle(std::string_view clip);

    void PlayButtonPressed() { PlaySingle("button_pressed"); }
    void PlayPopupIn() { PlaySingle("popup_in"); }
    void PlayPopupOut() { PlaySingle("popup_out"); }

    void PlayReadyGo() { PlaySingle("ready_go"); }
    void PlayMissionStart();
    /// Stars count from 0.
    void PlayInGameStar(int index);
    void PlayOutOfMove() { PlaySingle("out_of_move"); }
    /// Stops the music too.
    void PlayFailed();
    /// Stops the music too.
    void PlayWin();
    void PlayWinStar(int index);
    void PlayHighScore() { PlaySingle("win_high_score"); }
    void PlayFireworks();

    void PlayBallShoot() { PlaySingle("ball_shoot"); }
    void PlayBallSwitch() { PlaySingle("ball_switch"); }
    void PlayBallJoin() { PlaySingle("ball_join"); }
    void PlayBallFall() { PlaySingle("ball_fall"); }
    void PlayBallPopping();
    void PlayBallClearPopping();
    void PlayIceBreak() { PlaySingle("ice_break"); }

    void PlayGotComboUp() { PlaySingle("got_combo_up"); }
    void PlayGotComboRewarded() { PlaySingle("got_combo_reward"); }
    void PlayLostCombo() { PlaySingle("lost_combo"); }
    void PlayBoosterFire() { PlaySingle("booster_fire"); }
    void PlayBoosterLighting() { PlaySingle("booster_lighting"); }
    void PlayBoosterFirecracker() { PlaySingle("booster_firecracker"); }
    /// The rainbow has no sound of its own: its pops are enough.
    void PlayBoosterRainbow() {}

private:
    void PlayVariant(std::string_view clip, int index);
    void PlayMusic(std::string name);

    bool m_isSoundOn = true;
    bool m_isMusicOn = true;
    /// The music that was last asked for, which plays when music is switched on.
    std::string m_Music;
};

} // namespace Lumo
