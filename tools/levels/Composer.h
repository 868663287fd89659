#pragma once

#include "levels/Curriculum.h"
#include "levels/Sketch.h"

namespace Lumo::Levels
{

/// Hangs motifs one from another, colours them, and adds the special balls that the player knows. The same slot and
/// take always give the same board; the tuner asks for another take when one plays badly.
Sketch Compose(const Slot& slot, int take, std::span<const Motif> motifs);

} // namespace Lumo::Levels
