#pragma once

#include "board/rules/BallGrid.h"
#include "levels/LevelText.h"

#include <functional>

namespace Lumo::Levels
{

/// A board while it is being composed. Its shape is symmetric, so most of the work is done on the left half.
class Draft
{
public:
    static constexpr int COLUMNS = 21;
    static constexpr int CENTER = COLUMNS / 2;

    struct Ball
    {
        /// -1 in an empty cell.
        int color = -1;
        /// Its word in a picture, with `@` for the colour.
        std::string word = "@";

        bool IsThere() const { return color >= 0; }
        bool IsPlain() const { return IsThere() && word == "@"; }
    };

    static HexCell Mirror(HexCell cell) { return {cell.row, COLUMNS - 1 - cell.col}; }

    int Rows() const { return int(m_Rows.size()); }
    /// An empty cell, outside the board.
    const Ball& At(HexCell cell) const;
    bool Has(HexCell cell) const { return At(cell).IsThere(); }
    /// Adds rows when the cell lies below the last one.
    void Put(HexCell cell, Ball ball);
    /// Rewords the ball and its mirror image.
    void Reword(HexCell cell, const std::string& word);

    /// The balls of the left half and the centre, from the top.
    std::vector<HexCell> LeftHalf() const;
    int CountNeighbours(HexCell cell, const std::function<bool(const Ball&)>& counts) const;
    /// The ball, then the others of its colour that it is joined to, nearest first.
    std::vector<HexCell> Cluster(HexCell cell) const;
    /// The balls of the left half that do not hang from the roof by balls that `holds`.
    std::vector<HexCell> Loose(const std::function<bool(const Ball&)>& holds = &Ball::IsThere) const;

    LevelText::Rows Words() const;

private:
    std::vector<std::vector<Ball>> m_Rows;
};

} // namespace Lumo::Levels
