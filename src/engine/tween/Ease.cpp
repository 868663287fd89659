/*
 * Shapes a progress from 0 to 1 by a named ease. `Evaluate` and `ParseEase` both rely on the
 * enumerators of `Ease` standing in the order of `FAMILIES`, three to a family in the order of
 * `Variant`, so that arithmetic replaces a table of every ease.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <string>

namespace Lumo
{
namespace
{

float OutBounce(float t)
{
    // The square of `SPAN`, so an arc is the squared distance from its middle, counted in parts of
    // 1/2.75, plus its floor. Neighbours meet at 1: where the first two join, 1 and 0.25 + 0.75.
    constexpr float STIFFNESS = 7.5625f;
    constexpr float SPAN = 2.75f;
    const auto arc = [t](float middle, float floor) {
        return STIFFNESS * (t - middle / SPAN) * (t - middle / SPAN) + floor;
    };
    if (t < 1 / SPAN)
        return arc(0, 0);
    if (t < 2 / SPAN)
        return arc(1.5f, 0.75f);
    if (t < 2.5f / SPAN)
        return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

constexpr float BACK_OVERSHOOT = 1.70158f; // A tenth of the way.

/// Each family is given by its "in" curve; the other two are mirror images of it. In the order of `Ease`.
struct Family
{
    std::string_view name;
    float (*in)(float);
};

constexpr Family FAMILIES[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * PI / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * PI / 3); }},
    {"Back", [](float t) { return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT); }},
    {"Bounce", [](float t) { return 1 - OutBounce(1 - t); }},
};

enum Variant
{
    IN,
    OUT,
    IN_OUT,
    VARIANT_COUNT
};
constexpr std::string_view VARIANT_NAMES[] = {"In", "Out", "InOut"};

} // namespace

float Evaluate(Ease ease, float t)
{
    // The ends are answered here because some curves miss them: "Expo" gives 2^-10 at 0, not 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear)
        return Clamp01(t);

    // `InOutQuad` is 5 places after `InSine`: 5 / 3 picks "Quad" and 5 % 3 picks `IN_OUT`.
    const int index = int(ease) - int(Ease::InSine);
    const auto in = FAMILIES[index / VARIANT_COUNT].in;
    switch (index % VARIANT_COUNT)
    {
    case IN:
        return in(t);
    case OUT:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name)
{
    if (name == "Linear")
        return Ease::Linear;
    int ease = int(Ease::InSine);
    for (const Family& family : FAMILIES)
        for (const std::string_view variant : VARIANT_NAMES)
        {
            // "InOutQuad" also starts with "In", but the rest, "OutQuad", is no family, so the
            // search goes on to "InOut".
            if (name.starts_with(variant) && name.substr(variant.size()) == family.name)
                return Ease(ease);
            ++ease;
        }
    return std::nullopt;
}

} // namespace Lumo
