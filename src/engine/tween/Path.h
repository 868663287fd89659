#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Lumo
{

enum class PathShape
{
    Straight,
    /// A smooth line through every point.
    CatmullRom,
    /// After the start, three points for each segment: first control point, second control point, end.
    CubicBezier
};

/// A line through the plane, walked at an even speed.
class Path
{
public:
    /// `resolution` is the number of straight pieces that stand for one curved segment.
    Path(std::span<const Vec2> points, PathShape shape, int resolution = 10);

    float TotalLength() const { return m_Distances.back(); }
    /// At that fraction of the length, which is clamped.
    Vec2 PointAt(float fraction) const;
    Vec2 DirectionAt(float fraction) const;

private:
    void Append(Vec2 point);
    std::size_t PieceAt(float distance) const;

    std::vector<Vec2> m_Points;
    std::vector<float> m_Distances;
};

} // namespace Lumo
