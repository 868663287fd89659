/*
 * Stretches two strokes over the outer margins by anchors alone, so that they follow the size of
 * their parent.
 */
#include "level/hud/GUIFocusArea.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace Lumo
{

void GUIFocusArea::Configure(float focusOffsetX)
{
    // With a reference width of 1080, an offset of 108 gives 0.1: the strokes cover 0 to 0.1 and
    // 0.9 to 1.
    const float margin = focusOffsetX / Canvas::REFERENCE_SIZE.x;
    leftStrokeTrans->SetAnchors({0, 0}, {margin, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    rightStrokeTrans->SetAnchors({1 - margin, 0}, {1, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    // Both are hidden when the margin is under one unit.
    for (const UiRect* stroke : {leftStrokeTrans, rightStrokeTrans})
        stroke->Owner().SetActive(focusOffsetX >= 1);
}

} // namespace Lumo
