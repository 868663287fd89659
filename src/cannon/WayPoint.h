#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Lumo
{

class Object;

/// A corner or an end of a ball's flight, in world space.
struct WayPoint
{
    Vec2 point{0, 0};
    /// What the aim ray hit there, if anything.
    Ref<Object> pointObject;
};

} // namespace Lumo
