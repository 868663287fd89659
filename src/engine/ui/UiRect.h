#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Lumo
{

/// Points of a rectangle, as fractions of it from its bottom left: for anchors, pivots and alignment.
namespace Anchor
{
inline const Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline const Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline const Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
} // namespace Anchor

struct Margins
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Margins All(float margin) { return {margin, margin, margin, margin}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// The rectangle of an interface element, tied by anchors to that of its parent. Anchors and pivot start centred.
///
/// The object's own position is the pivot's, and stays the truth: move or tween it like any other. The anchors only
/// say how it follows when the parent's rectangle changes.
class UiRect : public Component
{
public:
    /// The object's rectangle, which is added if it has none.
    static UiRect& Of(Object& object);
    /// A new child with a rectangle, at an offset from the middle of its parent.
    static UiRect& Create(Object& parent, std::string name, Vec2 position = {0, 0}, Vec2 size = {0, 0});

    /// These keep the anchored position and the size delta, so the element moves.
    UiRect& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    UiRect& SetAnchors(Vec2 min, Vec2 max);
    UiRect& SetPivot(Vec2 pivot);
    /// Covers the parent, less the margins, and goes on doing so.
    UiRect& Stretch(Margins margins = {});
    /// A bar of that height along the parent's whole top or bottom edge (`Anchor::TOP`, `Anchor::BOTTOM`).
    UiRect& Dock(Vec2 edge, float height);

    Vec2 Pivot() const { return m_Pivot; }
    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    UiRect& SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return m_Size; }
    UiRect& SetSize(Vec2 size);
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    UiRect& SetSizeDelta(Vec2 delta);

    /// In the object's own space.
    Rect LocalRect() const { return {-m_Pivot * m_Size, (Vec2{1, 1} - m_Pivot) * m_Size}; }
    Rect WorldRect() const;
    bool Contains(Vec2 worldPoint) const;

    void OnCreate() override;
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Attach();
    void Follow();
    void Resize();

    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_SizeDelta{0, 0};
    Vec2 m_Size{0, 0};
    Vec2 m_AnchorPoint{0, 0}; // In the parent's space, as last followed.
};

namespace Tweens
{
Tween AnchoredMove(UiRect& rect, Vec2 to, float duration);
Tween AnchoredMoveX(UiRect& rect, float to, float duration);
Tween AnchoredMoveY(UiRect& rect, float to, float duration);
Tween Resize(UiRect& rect, Vec2 to, float duration);
} // namespace Tweens

} // namespace Lumo
