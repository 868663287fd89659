#pragma once

#include "board/rules/BallType.h"
#include "board/rules/ColorSearch.h"

#include <vector>

namespace Lumo
{

/// Works out what one landed ball hits: its match, the balls that it touches, and the blasts of the boosters that it
/// sets off. It writes a damage plan on each, and takes nothing out of the grid.
class DamagePlanner
{
public:
    /// `levelColors` are those on the board; for `original`, see `ColorSearch`.
    DamagePlanner(const BallGrid& grid, const std::vector<bool>& original, const std::vector<int>& levelColors);

    /// The cells that the ball in that cell reaches, some of them twice. A ball that was reached but has no plan is
    /// unhurt.
    std::vector<int> FindDamagedBalls(int index);

private:
    std::vector<int> FindDamagedBallsByMatching(int index);
    std::vector<int> FindDamagedBallsByBooster(int index);
    std::vector<int> Fire(int index, BallState& booster);
    std::vector<int> FireRainbow(int index, float startTime);
    void PlanByStep(int cell, float startTime, DamageType type);
    void ColorThawedBalls(const ColorSearch::Result& found) const;

    const BallGrid& m_Grid;
    const std::vector<int>& m_LevelColors;
    ColorSearch m_Search;
};

} // namespace Lumo
