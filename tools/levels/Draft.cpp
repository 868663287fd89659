/*
 * Holds a staggered board in full-width rows, where even rows use the even columns and odd rows
 * the odd ones. Cells outside read as empty, which lets the searches step over the edge without
 * checks of their own. Cluster() follows a colour from one ball, Loose() follows support from the
 * roof, and Words() turns the result into a picture.
 */
#include "levels/Draft.h"

#include <algorithm>

namespace Lumo::Levels
{

const Draft::Ball& Draft::At(HexCell cell) const
{
    static const Ball none;
    const bool isInside = cell.row >= 0 && cell.row < Rows() && cell.col >= 0 && cell.col < COLUMNS;
    return isInside ? m_Rows[cell.row][cell.col] : none;
}

void Draft::Put(HexCell cell, Ball ball)
{
    // Rows skipped on the way are added empty: a ball put in row 5 of a board with three rows
    // makes six.
    if (cell.row >= Rows())
        m_Rows.resize(cell.row + 1, std::vector<Ball>(COLUMNS));
    m_Rows[cell.row][cell.col] = std::move(ball);
}

void Draft::Reword(HexCell cell, const std::string& word)
{
    // In the centre column both sides are the same cell.
    for (const HexCell side : {cell, Mirror(cell)})
        m_Rows[side.row][side.col].word = word;
}

std::vector<HexCell> Draft::LeftHalf() const
{
    std::vector<HexCell> cells;
    for (int row = 0; row < Rows(); ++row)
        for (int col = row % 2; col <= CENTER; col += 2)
            if (Has({row, col}))
                cells.push_back({row, col});
    return cells;
}

int Draft::CountNeighbours(HexCell cell, const std::function<bool(const Ball&)>& counts) const
{
    return int(std::ranges::count_if(BallGrid::NEIGHBOURS, [&](HexCell step) { return counts(At(cell + step)); }));
}

std::vector<HexCell> Draft::Cluster(HexCell cell) const
{
    // The list is both result and queue, hence the index instead of iterators, which push_back
    // could invalidate. The cell must hold a ball: empty cells and those outside share the colour
    // -1, so a search among them would find no edge.
    std::vector<HexCell> cluster{cell};
    for (std::size_t i = 0; i < cluster.size(); ++i)
        for (const HexCell step : BallGrid::NEIGHBOURS)
        {
            const HexCell next = cluster[i] + step;
            const auto isNext = [&](HexCell known) { return known.row == next.row && known.col == next.col; };
            if (At(next).color == At(cell).color && std::ranges::none_of(cluster, isNext))
                cluster.push_back(next);
        }
    return cluster;
}

std::vector<HexCell> Draft::Loose(const std::function<bool(const Ball&)>& holds) const
{
    std::vector<bool> hangs(Rows() * COLUMNS);
    const auto index = [](HexCell cell) { return cell.row * COLUMNS + cell.col; };

    std::vector<HexCell> open;
    for (int col = 0; col < COLUMNS; col += 2)
        open.push_back({0, col});
    while (!open.empty())
    {
        const HexCell cell = open.back();
        open.pop_back();
        // Has() is asked first, as cells outside have no index.
        if (!Has(cell) || hangs[index(cell)])
            continue;
        // A ball that does not hold still hangs itself; it only passes nothing on to its
        // neighbours.
        hangs[index(cell)] = true;
        if (holds(At(cell)))
            for (const HexCell step : BallGrid::NEIGHBOURS)
                open.push_back(cell + step);
    }

    std::vector<HexCell> loose = LeftHalf();
    std::erase_if(loose, [&](HexCell cell) { return hangs[index(cell)]; });
    return loose;
}

LevelText::Rows Draft::Words() const
{
    LevelText::Rows rows(Rows());
    for (int row = 0; row < Rows(); ++row)
        for (int col = row % 2; col < COLUMNS; col += 2)
        {
            const Ball& ball = At({row, col});
            std::string& word = rows[row].emplace_back(ball.IsThere() ? ball.word : ".");
            if (word.front() == '@')
                word.front() = LevelText::COLORS[ball.color];
        }
    return rows;
}

} // namespace Lumo::Levels
