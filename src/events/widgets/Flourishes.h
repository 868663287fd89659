#pragma once

#include "engine/tween/Tween.h"

#include <string_view>

namespace Lumo
{

class Label;

/// Small animations that several event screens share.
namespace Flourishes
{

/// Crouches, jumps, lands and rests, for ever: the gift that is next.
Sequence Hop(Object& gift);
/// Shows a gain: the text grows at its group's origin, rises and shrinks away.
Sequence Rise(Label& label, std::string_view text, float growSeconds, float riseSeconds, float shrinkSeconds);

} // namespace Flourishes
} // namespace Lumo
