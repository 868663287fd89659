#pragma once

#include <glm/ext/vector_float2.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Lumo
{

using Vec2 = glm::vec2;

inline constexpr float PI = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees)
{
    return degrees * (PI / 180);
}
constexpr float ToDegrees(float radians)
{
    return radians * (180 / PI);
}

/// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}
constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.f, 1.f);
}

inline float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 v)
{
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b)
{
    return Length(b - a);
}

/// The zero vector stays zero.
inline Vec2 Normalized(Vec2 v)
{
    const float length = Length(v);
    return length > 1e-6f ? v / length : Vec2{0, 0};
}

inline Vec2 Reflected(Vec2 direction, Vec2 normal)
{
    return direction - normal * (2 * Dot(direction, normal));
}

/// Angles are degrees, counter-clockwise from +x.
inline Vec2 DirectionAt(float degrees)
{
    return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))};
}
inline float AngleOf(Vec2 direction)
{
    return ToDegrees(std::atan2(direction.y, direction.x));
}
inline Vec2 Rotated(Vec2 v, float degrees)
{
    const Vec2 turn = DirectionAt(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

/// An axis-aligned rectangle.
struct Rect
{
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    float Area() const { return Size().x * Size().y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const
    {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    /// The smallest rectangle that holds both.
    Rect Union(const Rect& other) const
    {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    /// What both cover; with no area if they do not meet.
    Rect Intersection(const Rect& other) const
    {
        const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
        return {low, {std::max(low.x, std::min(max.x, other.max.x)), std::max(low.y, std::min(max.y, other.max.y))}};
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map: where the two axes and the origin end up.
struct Affine
{
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale)
    {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : DirectionAt(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// The smallest axis-aligned rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; the result then sends every point to zero.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

} // namespace Lumo
