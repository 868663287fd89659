#pragma once

#include <vector>

namespace Lumo
{

class Json;

/// A hand-shaped function: a smooth line through keys, level at each peak and trough so that it never overshoots one.
class Curve
{
public:
    struct Key
    {
        float time;
        float value;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() = default;
    /// Keys in rising time: `Curve({{0, 0}, {0.7f, 1.1f}, {1, 1}})`.
    explicit Curve(std::vector<Key> keys);
    /// From `[[time, value], ...]`.
    static Curve FromJson(const Json& keys);

    /// Outside the keys, the nearest one holds.
    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> m_Keys{{0, 0}, {1, 1}};
};

} // namespace Lumo
