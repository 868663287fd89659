/*
 * Works out the bounds and the inverse of an affine map directly from its axes.
 */
#include "engine/core/Math.h"

namespace Lumo
{

Rect Affine::Bounds(const Rect& rect) const
{
    // A quarter turn has the axes (0, 1) and (-1, 0), so a size of 4 by 2 becomes 2 by 4.
    const Vec2 size = rect.Size();
    return Rect::FromCenter(Point(rect.Center()), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                                   std::abs(x.y * size.x) + std::abs(y.y * size.y)});
}

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-20f)
        return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // Uses the axes just inverted, so that the old origin maps back to zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

} // namespace Lumo
