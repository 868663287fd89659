/*
 * Keeps a level's cells in one flat array, row after row, and holds shot counts to their cap.
 */
#include "board/rules/LevelData.h"

#include "core/Logger.h"

#include <algorithm>

namespace Lumo
{

int HeldShots(int shots, std::string_view what)
{
    if (shots <= MAX_SHOTS)
        return shots;
    Logger::e("{} gives {} shots, more than {}: it gives {}", what, shots, MAX_SHOTS, MAX_SHOTS);
    return MAX_SHOTS;
}

void BallGroup::CalculateGroupIndexFromShape(int rootWorldIndex, int worldMapRows, int worldMapCols)
{
    // Without a shape the ball covers its root cell alone.
    groupBallsIndex = stats.shape ? stats.shape->GetBallsIndexInWorldMap(rootWorldIndex, worldMapRows, worldMapCols)
                                  : std::vector{rootWorldIndex};
}

LevelData::LevelData(int rows, int cols)
{
    ResizeBallArray(rows, cols);
}

void LevelData::NoteColor(int color)
{
    if (std::ranges::find(colorIndexArray, color) == colorIndexArray.end())
        colorIndexArray.push_back(color);
}

void LevelData::AddBallAtIndex(std::shared_ptr<BallGroup> group, int index)
{
    // `at` throws `std::out_of_range` for an index off the grid.
    ballArray.at(index) = std::move(group);
}

void LevelData::RemoveBallAtIndex(int index)
{
    ballArray.at(index) = nullptr;
}

void LevelData::ResizeBallArray(int rows, int cols)
{
    // Cells keep their index, not their place: index 12 is row 1, column 1 with 11 columns, but
    // row 0, column 12 with 13.
    ballArray.resize(std::size_t(rows) * cols);
    m_Rows = rows;
    m_Cols = cols;
}

void LevelData::ClearBallArray()
{
    std::ranges::fill(ballArray, nullptr);
}

} // namespace Lumo
