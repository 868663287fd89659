#pragma once

#include "levels/Curriculum.h"

#include <string_view>

namespace Lumo::Levels
{

/// What is wrong with that text as the level of that slot, in words; nothing for a sound level.
std::vector<std::string> Validate(std::string_view text, const Slot& slot);

} // namespace Lumo::Levels
