#pragma once

namespace Lumo
{
class Random;
}

namespace Lumo::Levels
{

class Draft;
struct Slot;

/// Turns mirrored pairs of plain balls into special ones: the newest kind in the levels after its lesson, and a mix
/// of the kinds that the player knows everywhere.
void AddSpecials(Draft& draft, const Slot& slot, Random& dice);

} // namespace Lumo::Levels
