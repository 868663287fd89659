#pragma once

#include "board/balls/BoardCharacter.h"

namespace Lumo
{

class Collider;

/// A pedlar worm that walks in from the right with its bag, and out to the left, happy or sad.
class WormWithBagCharacter final : public BoardCharacter
{
public:
    enum class WormAndBagState
    {
        NONE,
        MOVING_IN,
        IDLE,
        MOVING_OUT_WINNING,
        MOVING_OUT_LOSING,
        WON
    };

    /// On while it stands.
    Ref<Collider> characterCollider;
    /// Where it stands, in its parent's space.
    Vec2 basePosition{0, 0};

    WormAndBagState State() const { return m_state; }

    void Configure();
    void ConfigureDisplay(bool shown);
    /// It does not come once the level is won.
    void MoveIn();
    void OnWinning();
    void OnLosing() { MoveOut(false); }
    void MoveOutAfterBuying() { MoveOut(true); }

private:
    void Halt();
    void MoveOut(bool happy);
    Routine DoMoveIn();
    Routine DoMoveOut(bool happy);

    WormAndBagState m_state = WormAndBagState::NONE;
};

} // namespace Lumo
