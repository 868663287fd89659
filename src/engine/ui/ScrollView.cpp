/*
 * Moves the content by an offset that is 0 at its start and grows as later content comes into
 * view. While a finger drags, OnDrag sets the offset and OnUpdate measures the speed. After the
 * drag, OnUpdate either springs the content back inside its limits or lets it glide on with that
 * speed until friction makes it slow.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

namespace Lumo
{
namespace
{

/// How much of the finger's movement the content follows past an end.
constexpr float OVERSCROLL_GIVE = 0.35f;
// Rates of exponential decay, per second.
constexpr float FRICTION = 3;
constexpr float SPRING = 14;
constexpr float VELOCITY_SMOOTHING = 25;
/// Interface units a second.
constexpr float SLOWEST_FLING = 15;

float Decay(float rate)
{
    // The share left after this frame, whatever the frame rate: at 60 frames a second, SPRING
    // leaves about 79% of the overshoot each frame.
    return std::exp(-rate * Time::RealDelta());
}

} // namespace

float ScrollView::Offset() const
{
    const Vec2 position = content->AnchoredPosition();
    return axis == Axis::Vertical ? position.y : -position.x;
}

float ScrollView::MaxOffset() const
{
    // Never negative, so content smaller than the view has 0 as its only resting place.
    return std::max(0.f, (content->Size() - UiRect::Of(Owner()).Size())[int(axis)]);
}

void ScrollView::ScrollTo(float offset)
{
    m_Velocity = 0;
    MoveContent(std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::MoveContent(float offset)
{
    content->SetAnchoredPosition(axis == Axis::Vertical ? Vec2{0, offset} : Vec2{-offset, 0});
}

float ScrollView::Along(Vec2 worldPoint) const
{
    const Vec2 point = Owner().WorldToLocal(worldPoint);
    return axis == Axis::Vertical ? point.y : -point.x;
}

void ScrollView::OnDragBegin(Vec2 point)
{
    m_Dragging = true;
    m_Velocity = 0;
    m_LastOffset = Offset();
    // The constant gap between finger and offset; adding it back in OnDrag keeps the content from
    // jumping when grabbed.
    m_Grip = Offset() - Along(point);
}

void ScrollView::OnDrag(Vec2 point)
{
    const float wanted = m_Grip + Along(point);
    // With a maximum of 500, a wanted offset of 600 shows as 535.
    MoveContent(Lerp(std::clamp(wanted, 0.f, MaxOffset()), wanted, OVERSCROLL_GIVE));
}

void ScrollView::OnDragEnd()
{
    m_Dragging = false;
}

void ScrollView::OnUpdate()
{
    const float offset = Offset();
    const float inside = std::clamp(offset, 0.f, MaxOffset());
    if (m_Dragging)
    {
        if (Time::RealDelta() > 0)
            m_Velocity = Lerp((offset - m_LastOffset) / Time::RealDelta(), m_Velocity, Decay(VELOCITY_SMOOTHING));
        m_LastOffset = offset;
    }
    else if (offset != inside)
    {
        m_Velocity = 0;
        // Decay alone would only approach the end, so the last unit is taken in one step.
        MoveContent(std::abs(offset - inside) < 1 ? inside : Lerp(inside, offset, Decay(SPRING)));
    }
    else if (std::abs(m_Velocity) > SLOWEST_FLING)
    {
        m_Velocity *= Decay(FRICTION);
        MoveContent(offset + m_Velocity * Time::RealDelta());
    }
}

void ScrollView::OnDisable()
{
    m_Dragging = false;
    m_Velocity = 0;
}

} // namespace Lumo
