#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Lumo
{

/// A table whose columns have their own widths and whose rows are each aligned on their own. After changing a setting
/// of a table that has been shown, call `MarkDirty`.
class FlexibleTableGroup : public LayoutGroup
{
public:
    enum class Corner
    {
        UpperLeft,
        UpperRight,
        LowerLeft,
        LowerRight
    };

    /// Where the first child goes.
    Corner startCorner = Corner::UpperLeft;
    std::vector<float> columnWidths{96};
    float minimumRowHeight = 32;
    /// A row grows to the preferred height of its tallest child.
    bool flexibleRowHeight = true;
    float columnSpacing = 0;
    float rowSpacing = 0;

private:
    Vec2 Measure(Children children) const override;
    void Place(Children children) override;

    std::vector<Children> Rows(Children children) const;
    float ColumnWidth(std::size_t column) const { return columnWidths.empty() ? 0 : columnWidths[column]; }
    Vec2 RowSize(Children row) const;
};

} // namespace Lumo
