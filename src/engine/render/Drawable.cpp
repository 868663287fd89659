/*
 * Narrows the clip handed down the tree, and finds a drawable's bounds and canvas through its
 * owner.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Object.h"

namespace Lumo
{

void DrawState::ClipTo(const Rect& worldRect)
{
    // Without a clip so far, the rectangle itself becomes it.
    clip = clip ? clip->Intersection(worldRect) : worldRect;
}

bool Drawable::IsInInterface() const
{
    return Owner().GetInParents<DrawGroup>() != nullptr;
}

Rect Drawable::WorldBounds() const
{
    return Owner().ToWorld().Bounds(LocalBounds());
}

} // namespace Lumo
