/*
 * Turns keys into a smooth function of time. Both ways of building one end in the constructor,
 * which sorts the keys for the search in `Evaluate`; that blends the two keys around a time, with
 * slopes from `SlopeAt`.
 */
#include "engine/tween/Curve.h"

#include "engine/resources/Json.h"

#include <algorithm>

namespace Lumo
{

Curve::Curve(std::vector<Key> keys)
{
    std::ranges::stable_sort(keys, {}, &Key::time);
    // Of several keys at one time the first given stays. Distinct times keep the slopes from
    // dividing by zero.
    keys.erase(std::ranges::unique(keys, {}, &Key::time).begin(), keys.end());
    // No keys leave the default line in place, so `front` and `back` always have a key to give.
    if (!keys.empty())
        m_Keys = std::move(keys);
}

Curve Curve::FromJson(const Json& keys)
{
    std::vector<Key> parsed;
    for (const Json& key : keys.Items())
        parsed.push_back({key[0].Float(), key[1].Float()});
    return Curve(std::move(parsed));
}

float Curve::Evaluate(float time) const
{
    const auto next = std::size_t(std::ranges::upper_bound(m_Keys, time, {}, &Key::time) - m_Keys.begin());
    if (next == 0)
        return m_Keys.front().value;
    if (next == m_Keys.size())
        return m_Keys.back().value;

    // A cubic Hermite piece.
    const Key& a = m_Keys[next - 1];
    const Key& b = m_Keys[next];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float bend = t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next)) * span;
    return Lerp(a.value, b.value, t * t * (3 - 2 * t)) + bend;
}

float Curve::SlopeAt(std::size_t index) const
{
    const auto slopeAfter = [this](std::size_t i) {
        return (m_Keys[i + 1].value - m_Keys[i].value) / (m_Keys[i + 1].time - m_Keys[i].time);
    };
    if (index == 0)
        return slopeAfter(0);
    if (index + 1 == m_Keys.size())
        return slopeAfter(index - 1);

    // The harmonic mean is gentle enough to keep each piece between its two keys.
    const float before = slopeAfter(index - 1);
    const float after = slopeAfter(index);
    // Slopes of 1 and 3 give 1.5; a change of sign or a flat side gives 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace Lumo
