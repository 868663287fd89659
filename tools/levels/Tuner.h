#pragma once

#include "levels/Workshop.h"

namespace Lumo::Levels
{

/// Whether those measured games make a fair level: won often enough, and past the first levels without lavish shots.
bool IsFair(const Slot& slot, const Tuning& tuning);

/// Finds a take that plays well and the shots to give it, by the bot's games. Throws if there is none.
Tuning Tune(const Workshop& workshop, const Slot& slot);

} // namespace Lumo::Levels
