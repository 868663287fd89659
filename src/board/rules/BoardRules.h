#pragma once

#include "board/rules/BallGrid.h"
#include "board/rules/BallType.h"

#include <span>
#include <vector>

namespace Lumo
{

class LevelData;

/// What one shot does to the board.
struct ShotPlan
{
    /// By damage time, then the clouds that were left alone and the clocks that ran out. Some only lose a shield.
    std::vector<BallState*> pop;
    std::vector<BallState*> drop;
    /// The balls that are in both: they lose their shield, then fall.
    std::vector<BallState*> uncoveredThenDropped;
    std::vector<BallState*> sway;
    bool lostComboByClockBall = false;

    bool IsUncoveredThenDropped(const BallState& ball) const;
    /// Every ball that pops or drops, once.
    std::vector<BallState*> DamagedBalls() const;
    bool IsMiss() const { return pop.size() + drop.size() < 2; }
};

/// A level's grid and what shots do to it. It decides everything at once and draws nothing; `BoardLogic` plays it out.
class BoardRules
{
public:
    BoardRules() = default;
    /// An empty grid of the level's size. The level outlives the rules, which keep its list of colours up to date.
    BoardRules(LevelData& level, int colorCount);
    /// A copy for trying shots out, which keeps another level's colours. Its grid refers to the same balls.
    BoardRules(const BoardRules& other, LevelData& level) : BoardRules(other) { m_Level = &level; }

    const BallGrid& Grid() const { return m_Grid; }
    BallGrid& Grid() { return m_Grid; }

    /// Puts each ball into its cell, writes a damage plan on every ball that they hit, and takes whatever leaves the
    /// board out of the grid.
    ShotPlan Resolve(std::span<BallState* const> shotBalls);
    /// The cells that a booster would reach from a cell, empty ones included. Changes nothing.
    std::vector<int> PreviewBlast(BallType booster, int cell) const;
    /// Turns the pops that are left of a plan into drops, with all that hung from them.
    void DropInsteadOfPopping(ShotPlan& plan);
    /// Empties the grid, and gives what it held.
    std::vector<BallState*> TakeAll();

    /// The cells of the balls that hang neither from the roof nor from a cloud.
    std::vector<int> FindDropBalls() const { return m_Grid.FindDropBalls(m_CloudBallIndexArray); }
    /// Up to that many distinct cells of plain colour balls, from the last ten rows.
    std::vector<int> GetRandomColorBallsCanReward(int amount) const;

private:
    void Take(BallState& ball);
    void PlanPops(std::vector<int> damagedCells, ShotPlan& plan);
    void PopLoneClouds(ShotPlan& plan);
    void PopExpiredClocks(ShotPlan& plan);
    void PlanDrops(ShotPlan& plan);
    void PlanSway(int cell, ShotPlan& plan) const;
    void RecalculateBoardAttribute(const ShotPlan& plan);

    LevelData* m_Level = nullptr;
    int m_ColorCount = 0;
    BallGrid m_Grid;
    std::vector<int> m_CloudBallIndexArray;
    /// By cell: it still holds the ball that the level put there. Only such a ball is tied to a lock.
    std::vector<bool> m_Original;
};

} // namespace Lumo
