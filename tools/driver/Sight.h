#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace Lumo
{

class Json;

/// What a player would see of the running game.
namespace Sight
{

/// From a screenshot's pixels to the screen's, or back.
Vec2 Flipped(Vec2 point);

/// The name of the popup in front; empty when there is none.
std::string Popup();
/// Whether a visible text contains that one.
bool Shows(std::string_view text);
/// No scene is loading, the curtain is open and no popup is sliding.
bool IsSettled();

/// Adds "scene", "popup", "texts", "buttons" and, in a level, "level".
void Describe(Json& state);

} // namespace Sight
} // namespace Lumo
