/*
 * Cuts the children into rows of as many cells as there are column widths, then sizes and places
 * them row by row. `Measure` and `Place` both rely on `Rows` and `RowSize`, so the size that is
 * reported and the cells that are placed agree.
 */
#include "ui/widgets/FlexibleTableGroup.h"

namespace Lumo
{

std::vector<LayoutGroup::Children> FlexibleTableGroup::Rows(Children children) const
{
    // At least one column, since a step of zero would keep the loop from ending.
    const std::size_t columns = std::max<std::size_t>(1, columnWidths.size());
    std::vector<Children> rows;
    for (std::size_t first = 0; first < children.size(); first += columns)
        rows.push_back(children.subspan(first, std::min(columns, children.size() - first)));
    return rows;
}

Vec2 FlexibleTableGroup::RowSize(Children row) const
{
    // Starting one spacing below zero cancels the extra one added by the loop: two columns of 96
    // with a spacing of 10 give -10 + 106 + 106 = 202.
    Vec2 size{-columnSpacing, minimumRowHeight};
    for (std::size_t column = 0; column < row.size(); ++column)
    {
        size.x += ColumnWidth(column) + columnSpacing;
        if (flexibleRowHeight)
            size.y = std::max(size.y, PreferredSize(*row[column]).y);
    }
    return size;
}

Vec2 FlexibleTableGroup::Measure(Children children) const
{
    Vec2 size{0, children.empty() ? 0 : -rowSpacing};
    for (const Children row : Rows(children))
    {
        const Vec2 own = RowSize(row);
        size = {std::max(size.x, own.x), size.y + own.y + rowSpacing};
    }
    return size;
}

void FlexibleTableGroup::Place(Children children)
{
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    const Vec2 table = Measure(children);
    const float top = StartOf(table).y;

    Vec2 used{0, 0};
    for (const Children row : Rows(children))
    {
        const Vec2 size = RowSize(row);
        // A short last row is aligned by its own width, while the top comes from the whole table.
        const float left = StartOf(size).x;
        used.x = 0;
        for (std::size_t column = 0; column < row.size(); ++column)
        {
            const float width = ColumnWidth(column);
            row[column]->SetSize({width, size.y});
            // From the right, the first cell of 96 in a row of 202 starts at 202 - 0 - 96 = 106.
            // From the bottom, a first row of 32 in a table of 70 starts 38 below the top.
            PutAt(*row[column], {left + (fromRight ? size.x - used.x - width : used.x),
                                 top - (fromBottom ? table.y - used.y - size.y : used.y)});
            used.x += width + columnSpacing;
        }
        used.y += size.y + rowSpacing;
    }
}

} // namespace Lumo
