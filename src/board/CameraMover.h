#pragma once

#include "core/BaseBehaviour.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Lumo
{

/// Pans the camera over a board that is taller than the screen.
class CameraMover : public BaseBehaviour
{
public:
    enum class MovingState
    {
        IDLE,
        IDLE_FOCUS_AREA,
        MOVING_ON_FOCUS_AREA,
        MOVING_BACK,
        MOVING_ON_GAME_STARTING
    };

    Ref<Object> camera;
    /// These go along when the camera follows a ball.
    std::vector<Ref<Object>> movingItems;

    MovingState State() const { return m_State; }

    /// Lifts the camera to the top of a board of that many rows.
    void Configure(int rows);
    /// Holds there a moment, then comes down to the cannon.
    void MoveOnGameStarting();
    /// Rises to show that point; never goes down for it.
    void MoveOnFocusArea(Vec2 focusPosition);
    void MoveBack();

private:
    Tween Pan(float toY, float duration, MovingState during, MovingState after);
    void CarryItems();

    MovingState m_State = MovingState::IDLE;
    int m_Rows = 0;
    float m_OldCameraPosY = 0;
    std::vector<float> m_OldMovingItemsPosY;
    Tween m_Pan;
};

} // namespace Lumo
