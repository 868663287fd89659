/*
 * Flattens a line or curve into straight pieces and finds points by distance along them. The
 * constructor feeds `Append`, which keeps a running length beside each point; `PointAt` and
 * `DirectionAt` turn a fraction into a distance and let `PieceAt` find the piece that holds it.
 */
#include "engine/tween/Path.h"

namespace Lumo
{
namespace
{

Vec2 Bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t)
{
    const Vec2 middle = Lerp(control1, control2, t);
    return Lerp(Lerp(Lerp(start, control1, t), middle, t), Lerp(middle, Lerp(control2, end, t), t), t);
}

} // namespace

Path::Path(std::span<const Vec2> points, PathShape shape, int resolution)
    : m_Points{points.empty() ? Vec2{0, 0} : points.front()}, m_Distances{0}
{
    // The end is appended as given, not computed, so rounding cannot move it.
    const auto appendCurve = [&](Vec2 control1, Vec2 control2, Vec2 end) {
        const Vec2 start = m_Points.back();
        for (int i = 1; i < resolution; ++i)
            Append(Bezier(start, control1, control2, end, float(i) / float(resolution)));
        Append(end);
    };

    for (std::size_t i = 1; i < points.size(); ++i)
    {
        if (shape == PathShape::CatmullRom)
        {
            // At either end of the line the missing neighbour is replaced by the end point itself.
            const Vec2 before = points[i < 2 ? 0 : i - 2];
            const Vec2 after = points[std::min(i + 1, points.size() - 1)];
            appendCurve(points[i - 1] + (points[i] - before) / 6.f, points[i] - (after - points[i - 1]) / 6.f,
                        points[i]);
        }
        else if (shape == PathShape::CubicBezier && i + 2 < points.size())
        {
            // The segment uses three points: two are skipped here and one by the loop. One or two
            // left over at the end are joined by straight lines.
            appendCurve(points[i], points[i + 1], points[i + 2]);
            i += 2;
        }
        else
            Append(points[i]);
    }
}

Vec2 Path::PointAt(float fraction) const
{
    if (fraction >= 1 || m_Points.size() < 2)
        return m_Points.back();
    const float distance = Clamp01(fraction) * TotalLength();
    const std::size_t piece = PieceAt(distance);
    const float along = (distance - m_Distances[piece]) / (m_Distances[piece + 1] - m_Distances[piece]);
    return Lerp(m_Points[piece], m_Points[piece + 1], along);
}

Vec2 Path::DirectionAt(float fraction) const
{
    if (m_Points.size() < 2)
        return {1, 0};
    const std::size_t piece = PieceAt(Clamp01(fraction) * TotalLength());
    return Normalized(m_Points[piece + 1] - m_Points[piece]);
}

// A piece of no length would have no direction.
void Path::Append(Vec2 point)
{
    // Comparing totals also drops a step too short to change the sum, so the distances strictly
    // rise and `PointAt` never divides by zero.
    const float total = TotalLength() + Distance(m_Points.back(), point);
    if (total == TotalLength())
        return;
    m_Points.push_back(point);
    m_Distances.push_back(total);
}

std::size_t Path::PieceAt(float distance) const
{
    // Leaving out the first and last distances keeps the result a valid piece: with distances 0, 2
    // and 5, a distance of 5 still gives piece 1.
    const auto end = std::upper_bound(m_Distances.begin() + 1, m_Distances.end() - 1, distance);
    return std::size_t(end - m_Distances.begin()) - 1;
}

} // namespace Lumo
