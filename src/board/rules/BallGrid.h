#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Lumo
{

class BallState;

/// A place on the board. Row -1 is the roof.
struct HexCell
{
    int row = 0;
    int col = 0;

    constexpr HexCell operator+(HexCell step) const { return {row + step.row, col + step.col}; }
};

/// The board's hexagonal grid, stored as a rectangle with doubled columns. It refers to balls and owns none.
///
///     0   2   4        N balls a row make 2N - 1 columns, and a cell's index is row * columns + column.
///       6   8          Balls sit where row + column is even, which is on the even indexes.
///     10  12  14
class BallGrid
{
public:
    static constexpr int NO_CELL = -1;

    /// The six touching cells, clockwise from the upper left.
    static constexpr HexCell NEIGHBOURS[] = {{-1, -1}, {-1, 1}, {0, 2}, {1, 1}, {1, -1}, {0, -2}};

    BallGrid() = default;
    BallGrid(int rows, int cols) : m_Cols(cols) { Resize(rows); }

    int Rows() const { return m_Rows; }
    int Cols() const { return m_Cols; }
    int Size() const { return int(m_Balls.size()); }
    /// The top rows stay as they are.
    void Resize(int rows);

    HexCell CellOf(int index) const { return {index / m_Cols, index % m_Cols}; }
    int IndexOf(HexCell cell) const { return cell.row * m_Cols + cell.col; }
    /// Between the walls and under the roof; the row may be one that does not exist yet.
    bool IsInsideWalls(HexCell cell) const { return cell.row >= 0 && cell.col >= 0 && cell.col < m_Cols; }
    bool Contains(HexCell cell) const { return IsInsideWalls(cell) && cell.row < m_Rows; }

    /// None for an empty cell, and for one outside the grid.
    BallState* At(int index) const { return index >= 0 && index < Size() ? m_Balls[index] : nullptr; }
    /// Adds rows when the cell lies below the last one.
    void Put(int index, BallState* ball);
    /// Empties every cell that the ball covers.
    void Remove(const BallState& ball);
    /// Each ball once, in the order of their first cells.
    std::vector<BallState*> Balls() const;

    /// Calls `visit(index, ball)` for each ball that touches the cell, in ring order.
    template <class Visit>
    void ForEachNeighbour(int index, Visit visit) const
    {
        const HexCell center = CellOf(index);
        for (const HexCell step : NEIGHBOURS)
            if (const HexCell cell = center + step; Contains(cell) && m_Balls[IndexOf(cell)])
                visit(IndexOf(cell), *m_Balls[IndexOf(cell)]);
    }

    /// The cells at that distance, clockwise from the upper left. `onlyValidColumn` lists those below the last row too.
    std::vector<int> GetNeighboursByRound(int index, int roundIndex, bool onlyValidColumn = false) const;
    /// The ring around the one cell in which the other lies.
    int GetRoundIndexFromBallCenter(int centerBallIndex, int otherBallIndex) const;
    std::vector<int> GetBallIndexByRow(int row) const;

    /// The free cell in which a shot settles, which may lie one row below the last; `NO_CELL` when there is none.
    /// A negative `hitIndex` is the roof at that column. `side` points from the hit ball's centre to where it was hit.
    int GetBallIndexAfterShoot(int hitIndex, Vec2 side) const;

    /// The cells of the balls that are joined neither to the top row nor to one of the anchors, in rising order.
    std::vector<int> FindDropBalls(const std::vector<int>& anchors) const;

private:
    int m_Rows = 0;
    int m_Cols = 1;
    std::vector<BallState*> m_Balls;
};

} // namespace Lumo
