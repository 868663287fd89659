#pragma once

#include "engine/core/Math.h"

namespace Lumo
{

/// How a point of the board moves in the world when the board is laid out anew for another screen: it keeps its place
/// among the balls, which grow or shrink about the origin of their container.
struct BoardShift
{
    Vec2 from{0, 0};
    Vec2 to{0, 0};
    /// The new ball's size over the old one's.
    float scale = 1;

    Vec2 operator()(Vec2 point) const { return to + (point - from) * scale; }
};

} // namespace Lumo
