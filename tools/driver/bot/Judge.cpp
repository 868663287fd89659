#include "driver/bot/Judge.h"

#include <algorithm>
#include <limits>

namespace Lumo::Bot
{
namespace
{

constexpr float WIN = 2000;
constexpr float DEATH = -10000;
constexpr float BABY = 60;
constexpr float TWO_MOVES = 40;
constexpr float FULL_COMBO = 25;
constexpr float CLOCK_DEFUSED = 10;
/// What a ball right beside a baby is worth on top of one far away.
constexpr float BESIDE_BABY = 5;
/// Of a ball's worth, for breaking only its shield.
constexpr float SHIELD_SHARE = 0.6f;
/// The most that a shot which has yet to be made is taken to be worth.
constexpr float BEST_PROSPECT = 3 * BABY;
/// Of the match that a shot prepares: it takes another shot, and the right colour.
constexpr float SET_UP_SHARE = 0.25f;
/// Of the match that another colour could have made from the cell that a shot fills.
constexpr float BLOCKED_SHARE = 0.2f;
/// Of the worth of each ball of another colour that a shot covers.
constexpr float COVERED_SHARE = 0.15f;

/// In balls, as the way to a baby goes: what hangs below it is in the way, and what is above it hardly matters.
float Remoteness(HexCell ball, HexCell baby)
{
    const float across = float(std::abs(ball.col - baby.col)) / 2;
    const auto below = float(ball.row - baby.row);
    return across + (below > 0 ? 0.35f * below : -1.2f * below);
}

} // namespace

Judge::Judge(const BoardRules& rules, const GoalInspector& goal, float comboCharge)
    : m_Rehearsal(rules), m_Goal(goal), m_ComboCharge(comboCharge)
{
    const BallGrid& grid = m_Rehearsal.Grid();
    std::vector<HexCell> babies;
    for (const BallState* ball : grid.Balls())
        if (goal.Counts(ball->Type()))
            babies.push_back(grid.CellOf(ball->Cell()));

    m_Importance.resize(grid.Size());
    for (int cell = 0; cell < grid.Size(); cell += 2)
    {
        float nearest = std::numeric_limits<float>::infinity();
        for (const HexCell baby : babies)
            nearest = std::min(nearest, Remoteness(grid.CellOf(cell), baby));
        m_Importance[cell] = 1 + BESIDE_BABY / (1 + nearest * nearest / 4);
    }
}

/// A ball that was not on the board before is worth nothing.
float Judge::Importance(int cell) const
{
    return m_Rehearsal.Grid().At(cell) ? m_Importance[cell] : 0;
}

/// What a special ball does by popping.
float Judge::Effect(const BallState& ball) const
{
    switch (ball.Type())
    {
    case BallType::DeathBall:
        return DEATH;
    case BallType::AddMovesBall:
        return TWO_MOVES;
    case BallType::RemoveMovesBall:
        return -TWO_MOVES;
    case BallType::MagicBall:
        return FULL_COMBO;
    case BallType::DarkPowerBall:
    case BallType::ClockBall:
        return -FULL_COMBO * m_ComboCharge;
    default:
        return 0;
    }
}

float Judge::Gain(const ShotPlan& plan) const
{
    float gain = 0;
    int babies = 0;
    for (const BallState* ball : plan.DamagedBalls())
    {
        if (!m_Rehearsal.IsGone(*ball))
        {
            gain += SHIELD_SHARE * Importance(ball->Cell());
            continue;
        }
        gain += Importance(ball->Cell());
        babies += m_Goal.Counts(ball->Type());
        if (ball->Damage().damageType != DamageType::DROP)
            gain += Effect(*ball);
        else if (ball->Type() == BallType::ClockBall)
            gain += CLOCK_DEFUSED;
    }
    const bool wins = m_Goal.CollectedAmount() + babies >= m_Goal.TotalAmount();
    return gain + float(babies) * BABY + (wins ? WIN : 0);
}

float Judge::Worth(std::span<const Placement> shot)
{
    m_Rehearsal.Restart();
    const ShotPlan plan = m_Rehearsal.Play(shot);
    const float gain = Gain(plan);

    const Placement& ball = shot.front();
    const auto isShot = [&](const BallState* damaged) { return damaged->Cell() == ball.cell; };
    if (ball.type != BallType::ColorBall || std::ranges::any_of(plan.DamagedBalls(), isShot))
        return gain;
    return gain + SET_UP_SHARE * FollowUp(ball) - Obstruction(ball);
}

/// The best that a second ball could do from beside or below one that has stuck.
float Judge::FollowUp(const Placement& first)
{
    const BallGrid& grid = m_Rehearsal.Grid();
    float best = 0;
    for (const HexCell step : BallGrid::NEIGHBOURS)
    {
        const HexCell cell = grid.CellOf(first.cell) + step;
        if (step.row < 0 || !grid.IsInsideWalls(cell) || grid.At(grid.IndexOf(cell)))
            continue;
        const Placement second{BallType::ColorBall, first.subtype, grid.IndexOf(cell)};
        m_Rehearsal.Restart();
        m_Rehearsal.Play({&first, 1});
        const ShotPlan plan = m_Rehearsal.Play({&second, 1});
        const auto isFirst = [&](const BallState* popped) { return popped->Cell() == first.cell; };
        if (std::ranges::any_of(plan.pop, isFirst))
            best = std::max(best, std::min(Gain(plan), BEST_PROSPECT));
    }
    return best;
}

/// What a ball that sticks costs by being in the way.
float Judge::Obstruction(const Placement& ball)
{
    float covered = 0;
    std::vector<int> coveredColors;
    m_Rehearsal.Grid().ForEachNeighbour(ball.cell, [&](int cell, const BallState& neighbour) {
        const bool hasColor = Utils::IsColorBall(neighbour.Type());
        if (hasColor && neighbour.Subtype() == ball.subtype)
            return;
        covered += Importance(cell);
        if (hasColor && !std::ranges::count(coveredColors, neighbour.Subtype()))
            coveredColors.push_back(neighbour.Subtype());
    });

    float blocked = 0;
    for (const int color : coveredColors)
    {
        const Placement other{BallType::ColorBall, color, ball.cell};
        m_Rehearsal.Restart();
        blocked = std::max(blocked, std::min(Gain(m_Rehearsal.Play({&other, 1})), BEST_PROSPECT));
    }
    return COVERED_SHARE * covered + BLOCKED_SHARE * blocked;
}

} // namespace Lumo::Bot
