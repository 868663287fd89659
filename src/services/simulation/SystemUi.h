#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"

#include <string>

namespace Lumo
{

class Button;
class Image;
class Label;
class Object;

/// The plain widgets that a `SystemScreen` and the simulated banner are made of, which should not pass for the game's
/// own. Each is `at` an offset from the middle of its parent.
namespace SystemUi
{

inline constexpr Color INK = Color::Hex(0x25304F);
inline constexpr Color MUTED = Color::Hex(0x6B7694);
inline constexpr Color ACCENT = Color::Hex(0x2F7BEA);

/// A canvas that lies over all of the game's.
Object& NewOverlay(std::string name);
Image& AddPicture(Object& parent, Picture picture, Vec2 at, Vec2 size, Color tint = WHITE);
Image& AddPlate(Object& parent, Vec2 at, Vec2 size, Color color);
Label& AddText(Object& parent, std::string text, Vec2 at, Vec2 box, float fontSize, Color color);
Button& AddButton(Object& parent, std::string caption, Vec2 at, Vec2 size, Color fill, Color ink);

} // namespace SystemUi
} // namespace Lumo
