#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiInput.h"

namespace Lumo
{

/// Lets the finger drag and fling a content rectangle behind the object's own, which needs a `ClipRect` and a graphic
/// that takes touches. The content springs back from past either end.
class ScrollView : public Component, public IDragHandler
{
public:
    /// Anchored and pivoted at the top, or for a horizontal view at the left.
    Ref<UiRect> content;
    Axis axis = Axis::Vertical;

    /// How far the content has moved from its start, in interface units.
    float Offset() const;
    float MaxOffset() const;
    /// Also ends a fling.
    void ScrollTo(float offset);

    void OnDragBegin(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    float Along(Vec2 worldPoint) const;
    void MoveContent(float offset);

    bool m_Dragging = false;
    float m_Grip = 0;
    float m_LastOffset = 0;
    float m_Velocity = 0;
};

} // namespace Lumo
