#pragma once

#include <optional>
#include <string_view>

namespace Lumo
{

// clang-format off
enum class Ease
{
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce
};
// clang-format on

/// Exactly 0 for `t` up to 0, and exactly 1 from 1 on.
float Evaluate(Ease ease, float t);

/// By the enumerator's name.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace Lumo
