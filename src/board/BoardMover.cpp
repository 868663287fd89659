/*
 * Slides the ball container vertically at constant speed to the height for a given row count, and
 * sets the state to reached before running the caller's callback.
 */
#include "board/BoardMover.h"

#include "board/BoardScaler.h"
#include "engine/tween/Tween.h"

namespace Lumo
{
namespace
{

constexpr float SECONDS_PER_UNIT = 0.04f;

} // namespace

void BoardMover::MoveToTop(int rows, Callback callback)
{
    m_State = BoardMoverState::MOVING;
    const float height = BoardScaler::Instance().ContainerHeight(rows);
    // A slide of 5 units takes 0.2 seconds.
    const float duration = std::abs(height - ballContainer->Position().y) * SECONDS_PER_UNIT;
    Tweens::MoveY(*ballContainer, height, duration).SetEase(Ease::Linear).OnComplete([this, callback] {
        m_State = BoardMoverState::REACHED;
        Invoke(callback);
    });
}

} // namespace Lumo
