#pragma once

#include "engine/core/Color.h"

namespace Lumo
{

/// The palette that tints the trails of flying balls.
struct ColorConfigureSO
{
    Color red = Color::Hex(0xF8485E);
    Color blue = Color::Hex(0x2E9BF0);
    Color green = Color::Hex(0x5CC83A);
    Color violet = Color::Hex(0xA65CF0);
    Color orange = Color::Hex(0xFFAE26);
    Color white = WHITE;
};

} // namespace Lumo
