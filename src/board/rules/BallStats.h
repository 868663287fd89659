#pragma once

#include "board/rules/BallType.h"

#include <memory>
#include <string>
#include <vector>

namespace Lumo
{

/// The footprint of a ball that covers several cells: a mask in the board's own doubled columns, row by row.
struct BallShape
{
    int columns = 1;
    int rows = 1;
    /// 1 marks a covered cell.
    std::vector<int> ballIds{1};

    /// The cells covered when the first covered entry lies on the given cell; none if any would be off the board.
    std::vector<int> GetBallsIndexInWorldMap(int rootWorldIndex, int worldMapRows, int worldMapCols) const;
};

/// The description of one ball. Every ball has a copy of its own, from `BallsConfigure`.
struct BallStats
{
    BallType type = BallType::ColorBall;
    /// The colour of a ball that has one; otherwise a variant, such as a clock's count.
    int subtype = 0;
    ShieldType shield = ShieldType::None;
    int score = 0;
    /// The level's random colour id, or -1 once the colour is fixed.
    int randomBallId = -1;

    // Picture names, empty for none.
    std::string icon;
    std::string texture;
    std::string itemTexture;

    /// The template of the ball's view.
    std::string prefabPath;
    /// None for a ball of one cell.
    std::shared_ptr<const BallShape> shape;
};

} // namespace Lumo
