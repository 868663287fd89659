#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

/// Slides the board up or down, so that its last rows stay within the cannon's reach.
class BoardMover : public BaseBehaviour
{
public:
    enum class BoardMoverState
    {
        IDLE,
        MOVING,
        REACHED
    };

    Ref<Object> ballContainer;

    BoardMoverState State() const { return m_State; }
    void MoveToTop(int rows, Callback callback = {});
    void Reset() { m_State = BoardMoverState::IDLE; }

private:
    BoardMoverState m_State = BoardMoverState::IDLE;
};

} // namespace Lumo
