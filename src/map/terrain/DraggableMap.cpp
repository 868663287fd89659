/*
 * Moves the camera's object with the finger and lets it glide on after a quick release. Each frame
 * is a touch beginning, a pan, a release or, without a touch, a step of the glide. MoveTo clamps
 * each of these moves to the map.
 */
#include "map/terrain/DraggableMap.h"

#include "core/Logger.h"
#include "engine/core/Time.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiInput.h"

namespace Lumo
{
namespace
{

/// Units a second; a slower drag stops dead.
constexpr float MIN_FLING_SPEED = 2;
constexpr float FLING_FACTOR = 0.003f;
constexpr float REST_VELOCITY = 0.05f;

} // namespace

void DraggableMap::Initialize()
{
    canMoveMap = false;
    Logger::d("Init => Screen size: Width -  {}  | Height -  {} ", Display::Size().x, Display::Size().y);
    Logger::d("Init => Orthographic Size:  {} ", mapCamera->HalfHeight());
}

float DraggableMap::MaxCamPosY() const
{
    // With a top of 100 and a half height of 10 this is 90. The floor of 0 keeps the clamp in
    // MoveTo from getting an upper bound below its lower one.
    return std::max(topPosY - mapCamera->HalfHeight(), 0.f);
}
float DraggableMap::Height() const
{
    return Owner().Position().y;
}

// So that the ground stays under the finger.
float DraggableMap::PanSpeed() const
{
    return 2 * mapCamera->HalfHeight();
}

void DraggableMap::MoveTo(float y)
{
    Owner().SetPosition({0, std::clamp(y, 0.f, MaxCamPosY())});
}

void DraggableMap::UpdateTouchInput()
{
    if (!canMoveMap)
        return;

    const auto& touch = Input::CurrentTouch();
    if (!touch)
    {
        m_IsSwiping = false;
        UpdateCamMovement();
    }
    else if (touch->phase == TouchPhase::Began)
        TouchBegan();
    else if (m_IsSwiping)
        touch->phase == TouchPhase::Ended ? TouchEnded() : PanCamera(touch->delta);
}

void DraggableMap::TouchBegan()
{
    // A touch that begins on the interface never pans, even if it wanders onto the map, but it
    // does stop a glide.
    m_IsSwiping = !UiInput::IsTouchOverInterface();
    m_Velocity = 0;
    m_CamStartPosY = Height();
    m_TouchStartTime = Time::Now();
}

void DraggableMap::PanCamera(Vec2 screenDelta)
{
    MoveTo(Height() - screenDelta.y / Display::Size().y * PanSpeed());
}

void DraggableMap::TouchEnded()
{
    m_IsSwiping = false;
    const auto seconds = float(Time::Now() - m_TouchStartTime);
    // The average over the whole touch: 3 units in half a second is 6, which at a half height of
    // 10 gives 6 * 20 * 0.003 = 0.36 units a frame.
    const float speed = seconds > 0 ? (Height() - m_CamStartPosY) / seconds : 0;
    m_Velocity = std::abs(speed) > MIN_FLING_SPEED ? speed * PanSpeed() * FLING_FACTOR : 0;
}

void DraggableMap::UpdateCamMovement()
{
    // At a factor of 0.93, a fling of 0.36 drops below REST_VELOCITY in the 28th frame and ends
    // there, instead of creeping on.
    m_Velocity *= dragging;
    if (std::abs(m_Velocity) < REST_VELOCITY)
        m_Velocity = 0;
    MoveTo(Height() + m_Velocity);
}

} // namespace Lumo
