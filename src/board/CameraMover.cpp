/*
 * Moves the camera up and down a board and keeps its state in step with the tween. Configure must
 * come first, since it stores the resting heights that the later moves measure from. The public
 * moves go through Pan, and the two that serve a followed ball also drag the moving items along on
 * each update.
 */
#include "board/CameraMover.h"

#include "board/BoardScaler.h"

namespace Lumo
{
namespace
{

constexpr float OPENING_HOLD = 1;
constexpr float OPENING_SECONDS_PER_UNIT = 0.1f;
constexpr float FOCUS_SECONDS_PER_UNIT = 0.15f;
constexpr float MOVE_BACK_DURATION = 0.5f;
/// How far above the middle of the screen a followed ball is shown.
constexpr int FOCUS_ROWS_ABOVE_CENTER = 4;

} // namespace

// Call it with the camera at rest: the heights are read before the camera is lifted, and MoveBack
// returns to them.
void CameraMover::Configure(int rows)
{
    m_Rows = rows;
    m_OldCameraPosY = camera->Position().y;
    m_OldMovingItemsPosY.clear();
    for (const Object* item : movingItems)
        m_OldMovingItemsPosY.push_back(item->Position().y);

    camera->SetLocalPosition({0, BoardScaler::Instance().OpeningCameraHeight(rows)});
    m_State = MovingState::IDLE;
}

void CameraMover::MoveOnGameStarting()
{
    const BoardScaler& scaler = BoardScaler::Instance();
    if (scaler.OpeningCameraHeight(m_Rows) == 0)
        return;
    // With rows 0.5 high, 20 rows take 0.5 * 20 * 0.1 = 1 second, after the hold.
    const float duration = scaler.GetRowHeight() * float(m_Rows) * OPENING_SECONDS_PER_UNIT;
    Pan(0, duration, MovingState::MOVING_ON_GAME_STARTING, MovingState::IDLE).SetDelay(OPENING_HOLD);
}

void CameraMover::MoveOnFocusArea(Vec2 focusPosition)
{
    // With rows 0.5 high, a ball at 10 puts the camera at 10 - 4 * 0.5 = 8.
    const float target = focusPosition.y - FOCUS_ROWS_ABOVE_CENTER * BoardScaler::Instance().GetRowHeight();
    const float rise = target - camera->Position().y;
    if (rise < 0)
        return;
    Pan(target, rise * FOCUS_SECONDS_PER_UNIT, MovingState::MOVING_ON_FOCUS_AREA, MovingState::IDLE_FOCUS_AREA)
        .SetEase(Ease::OutExpo)
        .OnUpdate([this] { CarryItems(); });
}

void CameraMover::MoveBack()
{
    Pan(m_OldCameraPosY, MOVE_BACK_DURATION, MovingState::MOVING_BACK, MovingState::IDLE).OnUpdate([this] {
        CarryItems();
    });
}

Tween CameraMover::Pan(float toY, float duration, MovingState during, MovingState after)
{
    // One pan at a time, or two tweens would fight over the camera's height.
    m_Pan.Kill();
    m_State = during;
    m_Pan = Tweens::MoveY(*camera, toY, duration).EndWith(*this).OnComplete([this, after] { m_State = after; });
    return m_Pan;
}

// Works from the stored heights, not from the last frame, so no error builds up. Entries pair by
// index, so movingItems must not change after Configure.
void CameraMover::CarryItems()
{
    const float rise = camera->Position().y - m_OldCameraPosY;
    for (std::size_t i = 0; i < movingItems.size(); ++i)
        movingItems[i]->SetPosition({movingItems[i]->Position().x, m_OldMovingItemsPosY[i] + rise});
}

} // namespace Lumo
