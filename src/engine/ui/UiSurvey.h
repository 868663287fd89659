#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the interface shows at this moment, for tools and tests. Positions are screen pixels from the bottom left.
namespace Lumo::UiSurvey
{

struct ButtonInfo
{
    std::string name;
    std::string label;
    Vec2 position;
};

/// The texts of the labels that are on screen and not faded out, back to front.
std::vector<std::string> Texts();
/// The buttons that a tap at their centre would click.
std::vector<ButtonInfo> Buttons();
/// Where to tap: the button with that name or label that can be reached, else the visible element with that name.
std::optional<Vec2> Locate(std::string_view nameOrLabel);

} // namespace Lumo::UiSurvey
