/*
 * Lays out an element from its parent's rectangle, its anchors, its pivot and a size delta. A
 * change to any of these recomputes the size and passes on to the children, each of which shifts
 * by as much as its anchor point did and then does the same for its own children. The anchor point
 * last used is remembered, because the anchored position is measured from it. The tweens go
 * through the same setters, so children follow an animated size as well.
 */
#include "engine/ui/UiRect.h"

namespace Lumo
{

UiRect& UiRect::Of(Object& object)
{
    if (auto* found = object.Get<UiRect>())
        return *found;
    auto& rect = object.Add<UiRect>();
    rect.Attach();
    return rect;
}

UiRect& UiRect::Create(Object& parent, std::string name, Vec2 position, Vec2 size)
{
    return Of(parent.AddChild(std::move(name))).SetAnchoredPosition(position).SetSize(size);
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max)
{
    m_AnchorMin = min;
    m_AnchorMax = max;
    // Follow reads the anchored position against the old anchor point and applies it to the new
    // one. In a centred parent of 100 by 100, going from the centre to the top right moves the
    // anchor point from (0, 0) to (50, 50), and an element at (10, 0) to (60, 50).
    Follow();
    return *this;
}

UiRect& UiRect::SetPivot(Vec2 pivot)
{
    m_Pivot = pivot;
    Follow();
    return *this;
}

UiRect& UiRect::Stretch(Margins margins)
{
    // Set directly, since SetAnchors resizes anyway. With margins of 10 left and 30 right in a
    // parent 200 wide, the delta is -40 and the width 160; with a centred pivot the x offset is 10
    // - 40 * 0.5 = -10.
    m_SizeDelta = -margins.Total();
    SetAnchors(Anchor::BOTTOM_LEFT, Anchor::TOP_RIGHT);
    return SetAnchoredPosition(Vec2{margins.left, margins.bottom} - margins.Total() * m_Pivot);
}

UiRect& UiRect::Dock(Vec2 edge, float height)
{
    // With the pivot on the edge itself, the bar grows inwards from it and an anchored position of
    // zero lies flush.
    m_Pivot = edge;
    m_SizeDelta = {0, height};
    return SetAnchors({0, edge.y}, {1, edge.y}).SetAnchoredPosition({0, 0});
}

Vec2 UiRect::AnchoredPosition() const
{
    return Owner().LocalPosition() - m_AnchorPoint;
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position)
{
    m_AnchorPoint = AnchorPoint();
    Owner().SetLocalPosition(m_AnchorPoint + position);
    return *this;
}

UiRect& UiRect::SetSize(Vec2 size)
{
    // Stored as a difference from the anchors' span. For a width of 150 across a parent of 200 the
    // delta is -50, so the width becomes 250 when the parent grows to 300.
    return SetSizeDelta(size - ParentRect().Size() * (m_AnchorMax - m_AnchorMin));
}

UiRect& UiRect::SetSizeDelta(Vec2 delta)
{
    if (std::exchange(m_SizeDelta, delta) != delta)
        Resize();
    return *this;
}

Rect UiRect::WorldRect() const
{
    // The upright box around the element, which is larger than the element itself when it is
    // rotated; Contains tests the exact shape.
    return Owner().ToWorld().Bounds(LocalRect());
}

bool UiRect::Contains(Vec2 worldPoint) const
{
    // A transform scaled to zero has no inverse, so the determinant is tested before the point is
    // taken into local space.
    return Owner().ToWorld().Determinant() != 0 && LocalRect().Contains(Owner().WorldToLocal(worldPoint));
}

void UiRect::OnCreate()
{
    Attach();
}

void UiRect::OnParentChanged()
{
    Attach();
}

Rect UiRect::ParentRect() const
{
    const Object* parent = Owner().Parent();
    // Only the direct parent counts. Under an object without a UiRect, the anchors refer to an
    // empty rectangle.
    const UiRect* rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

Vec2 UiRect::AnchorPoint() const
{
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

// Takes hold of the parent's rectangle without moving.
void UiRect::Attach()
{
    m_AnchorPoint = AnchorPoint();
    Resize();
}

// Moves as far as the anchor has.
void UiRect::Follow()
{
    SetAnchoredPosition(AnchoredPosition());
    Resize();
}

void UiRect::Resize()
{
    // The size has to be stored before the children follow, because they read it through
    // LocalRect.
    m_Size = ParentRect().Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    for (const Object* child : Owner().Children())
        if (auto* rect = child->Get<UiRect>())
            rect->Follow();
}

namespace Tweens
{
namespace
{

Tween AnchoredMoveAlong(UiRect& rect, int axis, float to, float duration)
{
    // Reads the position afresh and replaces one axis, so tweens along x and y can run together.
    // The rect is held by reference and must outlive the tween.
    const auto set = [&rect, axis](float value) {
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return Value(rect.Owner(), [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, to, duration);
}

} // namespace

Tween AnchoredMove(UiRect& rect, Vec2 to, float duration)
{
    return Value(
        rect.Owner(), [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, to, duration);
}

Tween AnchoredMoveX(UiRect& rect, float to, float duration)
{
    return AnchoredMoveAlong(rect, 0, to, duration);
}

Tween AnchoredMoveY(UiRect& rect, float to, float duration)
{
    return AnchoredMoveAlong(rect, 1, to, duration);
}

Tween Resize(UiRect& rect, Vec2 to, float duration)
{
    return Value(
        rect.Owner(), [&rect] { return rect.Size(); }, [&rect](Vec2 size) { rect.SetSize(size); }, to, duration);
}

} // namespace Tweens
} // namespace Lumo
