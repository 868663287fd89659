#pragma once

namespace Lumo
{

class Driver;

/// Taps, drags, presses, goes back and takes the focus away at random for that long. It never confirms quitting, and
/// leaves the game with the focus and no finger down.
void RunMonkey(Driver& driver, double seconds);

} // namespace Lumo
