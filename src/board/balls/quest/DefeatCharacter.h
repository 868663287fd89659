#pragma once

#include "board/balls/BoardCharacter.h"

namespace Lumo
{

/// The enemy in a bubble. Its mood is the opposite of the player's.
class DefeatCharacter final : public BoardCharacter
{
public:
    void AnimateIdle() { AnimateLoop(idleAnimation); }
    void AnimateLose() { AnimateLoop("lose"); }
    void AnimateWin() { AnimateLoop("win"); }
    void AnimateHappy() { AnimateOneTime("happy"); }
    void AnimateAttack() { AnimateOneTime("attack"); }
    /// Dazed, then angry.
    void AnimateStunning();

    // What the player has just done
    void OnWinning() { AnimateLose(); }
    void OnLosing() { AnimateWin(); }
    void OnFailedShooting() { AnimateHappy(); }
    void OnPoppingBall() { AnimateStunning(); }
};

} // namespace Lumo
