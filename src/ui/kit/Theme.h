#pragma once

#include "engine/core/Color.h"

namespace Lumo
{

/// The interface's inks.
namespace Ink
{
/// Text on paper.
inline constexpr Color BROWN = Color::Hex(0x7B4A20);
// Outlines of white text.
inline constexpr Color DARK_WOOD = Color::Hex(0x5A2D0C);
inline constexpr Color DARK_GREEN = Color::Hex(0x1F6A1E);
inline constexpr Color DARK_GOLD = Color::Hex(0x93430A);
inline constexpr Color DARK_RED = Color::Hex(0x7A1235);
inline constexpr Color DARK_BLUE = Color::Hex(0x0E3A80);
inline constexpr Color DARK_VIOLET = Color::Hex(0x431A82);
// Accents.
inline constexpr Color GOLD = Color::Hex(0xFFD84A);
inline constexpr Color RED = Color::Hex(0xD92C55);
inline constexpr Color NIGHT = Color::Hex(0x10163A);
} // namespace Ink

/// The orders of the canvases on the "UI" sorting layer.
namespace CanvasOrder
{
inline constexpr int SCENE = -1;
inline constexpr int BELOW_POPUPS = 0;
inline constexpr int POPUPS = 2;
inline constexpr int REWARD_SHADOW = 19;
inline constexpr int ABOVE_POPUPS = 20;
inline constexpr int LOADING = 90;
inline constexpr int CURTAIN = 100;
} // namespace CanvasOrder

} // namespace Lumo
