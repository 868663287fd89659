/*
 * Turns the mask of a ball that covers several cells into board indexes, all of them or none.
 */
#include "board/rules/BallStats.h"

#include <optional>

namespace Lumo
{

std::vector<int> BallShape::GetBallsIndexInWorldMap(int rootWorldIndex, int worldMapRows, int worldMapCols) const
{
    if (ballIds.size() == 1)
        return {rootWorldIndex};

    std::vector<int> cells;
    std::optional<int> anchor;
    for (int entry = 0; entry < std::ssize(ballIds); ++entry)
    {
        if (ballIds[entry] != 1)
            continue;
        // Offsets count from the first covered entry: with 3 columns and ids 0 1 0 1 0 1 the
        // anchor is entry 1, so entry 3 lies one row down and one column left.
        anchor = anchor.value_or(entry);
        const int col = rootWorldIndex % worldMapCols + entry % columns - *anchor % columns;
        const int row = rootWorldIndex / worldMapCols + entry / columns - *anchor / columns;
        if (col < 0 || col >= worldMapCols || row < 0 || row >= worldMapRows)
            return {};
        cells.push_back(row * worldMapCols + col);
    }
    return cells;
}

} // namespace Lumo
