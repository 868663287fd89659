#pragma once

#include "levels/LevelText.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Lumo::Levels
{

/// A level before it is tuned: drawn by hand, or composed.
struct Sketch
{
    LevelText::Rows rows;
    /// The colours of the first balls.
    std::vector<int> queue;
    /// Bear, rabbit, frog, woodpecker; without them, the usual ones of the characters met so far.
    std::optional<std::array<float, 4>> fills;
    int leastShots = 0;
};

/// Reads a file of `drawn` (see docs/levels.md). Throws `std::invalid_argument` for a line that it does not know.
Sketch ReadSketch(std::string_view text);

/// A shape of motifs.txt: a word of one letter for each cell.
using Motif = LevelText::Rows;
std::vector<Motif> ReadMotifs(std::string_view text);

/// The same on every platform, unlike `std::hash`.
std::uint32_t StableHash(std::string_view text);

} // namespace Lumo::Levels
