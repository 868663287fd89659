#pragma once

/// The wall clock, in seconds since 1970. It is the machine's until it is simulated.
namespace Lumo::Clock
{

double UtcSeconds();
/// What the clock on the player's wall shows, counted as if that were UTC.
double LocalSeconds();

/// From now on the clock starts at the given time and runs with the frames.
void Simulate(double utcSeconds, int zoneOffsetSeconds = 0);
void Jump(double seconds);

} // namespace Lumo::Clock
