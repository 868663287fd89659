/*
 * Walks from an object up to the root to see whether touches reach it, and clips the draw state
 * handed down to the rectangle.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UiRect.h"

namespace Lumo
{

bool CanvasGroup::LetsTouchesReach(const Object& object)
{
    for (const Object* node = &object; node; node = node->Parent())
        if (const auto* group = node->Get<CanvasGroup>(); group && !group->TakesTouches())
            return false;
    return true;
}

void ClipRect::HandDown(DrawState& state) const
{
    if (const auto* rect = Owner().Get<UiRect>())
        state.ClipTo(rect->WorldRect());
}

} // namespace Lumo
