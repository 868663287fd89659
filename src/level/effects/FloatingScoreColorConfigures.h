#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

struct BallStats;
class WorldText;

/// How a number on the board is inked.
struct ScoreColor
{
    Color fill;
    Color outline = BLACK;

    /// Inks the text, and keeps the rest of its style.
    void Apply(WorldText& text) const;
};

struct FloatingScoreColorField
{
    std::string colorName;
    ScoreColor colorMaterial;
};

/// The inks of the numbers that float over the board.
struct FloatingScoreColorConfigures
{
    /// The shipped catalogue; it always has a row.
    static const FloatingScoreColorConfigures& Get();

    /// The first row, for a name that none bears.
    const FloatingScoreColorField& GetColorByName(std::string_view colorName) const;
    const FloatingScoreColorField& GetFloatingColorByBallStats(const BallStats& stats) const;

    std::vector<FloatingScoreColorField> floatingScoreColors;
};

} // namespace Lumo
