/*
 * Writes a damage plan, a time and a kind, on the balls that one shot hits, and returns their
 * cells. A plain ball goes through the colour search; if it is a booster or touches one, a queue
 * of blasts runs as well, in which each booster hit can fire in turn. Both ways share one search
 * object, so a rainbow goes on from what the match has already covered. The returned cells can
 * repeat and can include balls without a plan, which the caller has to sort out.
 */
#include "board/rules/DamagePlanner.h"

#include "board/rules/BallGrid.h"
#include "board/rules/BallState.h"
#include "board/rules/Blasts.h"
#include "core/Constants.h"
#include "engine/core/Random.h"

namespace Lumo
{
namespace
{

// The shot ball counts, so two more of its colour are enough.
constexpr int SMALLEST_MATCH = 3;

} // namespace

DamagePlanner::DamagePlanner(const BallGrid& grid, const std::vector<bool>& original,
                             const std::vector<int>& levelColors)
    : m_Grid(grid), m_LevelColors(levelColors), m_Search(grid, original)
{
}

std::vector<int> DamagePlanner::FindDamagedBalls(int index)
{
    if (Blasts::IsBooster(m_Grid.At(index)->Type()))
        return FindDamagedBallsByBooster(index);

    bool touchesBooster = false;
    m_Grid.ForEachNeighbour(index,
                            [&](int, const BallState& ball) { touchesBooster |= Blasts::IsBooster(ball.Type()); });

    // Matching goes first, so its plans are already on the balls when the blasts compare their
    // times with them.
    std::vector<int> cells = FindDamagedBallsByMatching(index);
    if (touchesBooster)
        std::ranges::copy(FindDamagedBallsByBooster(index), std::back_inserter(cells));
    return cells;
}

std::vector<int> DamagePlanner::FindDamagedBallsByMatching(int index)
{
    const int color[] = {m_Grid.At(index)->Subtype()};
    const ColorSearch::Result found = m_Search.Find(index, color);
    ColorThawedBalls(found);

    const bool matched = found.count >= SMALLEST_MATCH;
    if (!matched && !found.touchedOneTouch)
    {
        if (!found.touchedPrickly && !found.touchedSpike)
            return {};
        // Without a match, a prickly ball or a spike next to the shot costs only the shot ball
        // itself; the prickly one decides the kind if both are there.
        PlanByStep(index, 0, found.touchedPrickly ? DamageType::PRICKLY_POP : DamageType::NORMAL_POP);
        return {index};
    }

    for (const int cell : found.cells)
    {
        const BallState& ball = *m_Grid.At(cell);
        // A red shot beside one red ball and a one-touch ball counts 2, which is no match: the
        // shot and the one-touch ball get plans, while the red one is listed without a plan and
        // stays on the board.
        const bool needsMatch =
            cell != index && Utils::IsMatchableBall(ball.Type()) && ball.Shield() != ShieldType::Rock;
        if (matched || !needsMatch)
            PlanByStep(cell, 0, DamageType::NORMAL_POP);
    }
    return found.cells;
}

std::vector<int> DamagePlanner::FindDamagedBallsByBooster(int index)
{
    std::vector<int> damaged;
    std::vector<bool> isDamaged(m_Grid.Size());
    const auto damage = [&](int cell) {
        isDamaged[cell] = true;
        damaged.push_back(cell);
    };

    // A ball that touches a booster pops even without a match.
    m_Grid.At(index)->PlanDamage(0, DamageType::NORMAL_POP);
    // The queue grows while it is worked through. A plain neighbour that no plan covers is passed
    // by, but stays unmarked, so a later blast can still bring it in.
    std::vector<int> queue{index};
    m_Grid.ForEachNeighbour(index, [&](int cell, const BallState&) { queue.push_back(cell); });

    for (std::size_t next = 0; next < queue.size(); ++next)
    {
        const int cell = queue[next];
        BallState& ball = *m_Grid.At(cell);
        if (isDamaged[cell])
            continue;

        // A booster that the shot merely touches has no plan yet, so it fires at time 0. One under
        // a shield does not fire.
        if (Blasts::IsBooster(ball.Type()) && ball.Shield() == ShieldType::None)
            for (const int hit : Fire(cell, ball))
            {
                queue.push_back(hit);
                for (const int tied : m_Search.TiedTo(*m_Grid.At(hit)))
                {
                    // A tied ball takes over its lock's whole plan so that both go at the same
                    // moment. Marking it at once keeps the queue from handling it again.
                    m_Grid.At(tied)->Damage() = m_Grid.At(hit)->Damage();
                    damage(tied);
                }
            }
        if (ball.Damage().IsPlanned())
            damage(cell);
    }
    return damaged;
}

/// A booster fires at the moment when it would pop, which is what chains the delays. Of two blasts, the earlier counts.
std::vector<int> DamagePlanner::Fire(int index, BallState& booster)
{
    const float startTime = booster.Damage().damageTime;
    std::vector<int> cells;
    if (booster.Type() == BallType::BoosterRainbow)
        cells = FireRainbow(index, startTime);

    for (const auto& [cell, delay, type] : Blasts::Pattern(m_Grid, booster.Type(), index))
    {
        BallState* ball = m_Grid.At(cell);
        if (!Blasts::CheckIfBallCanPopByBooster(ball))
            continue;
        // A booster that fires at 0.3 with a delay of 0.2 hits at 0.5: a plan for 0.8 is moved
        // forward, one for 0.4 stands. The cell is returned in both cases.
        if (!ball->Damage().IsPlanned() || ball->Damage().damageTime > startTime + delay)
            ball->PlanDamage(startTime + delay, type);
        cells.push_back(cell);
    }
    // This comes last because the rainbow's own cell is among those it has just planned, and its
    // kind must replace that one. The time stays.
    booster.Damage().damageType = Blasts::OwnDamage(booster.Type());
    return cells;
}

std::vector<int> DamagePlanner::FireRainbow(int index, float startTime)
{
    const ColorSearch::Result found = m_Search.FindForRainbow(index);
    ColorThawedBalls(found);
    for (const int cell : found.cells)
        PlanByStep(cell, startTime, DamageType::RAINBOW_POP);
    return found.cells;
}

void DamagePlanner::PlanByStep(int cell, float startTime, DamageType type)
{
    // The cell must have been reached by m_Search; an unreached one has step -1 and would give a
    // time before the start.
    m_Grid.At(cell)->PlanDamage(startTime + float(m_Search.StepOf(cell)) * Constants::DURATION_IN_MATCHING_BALLS, type);
}

void DamagePlanner::ColorThawedBalls(const ColorSearch::Result& found) const
{
    for (const auto& [iced, by] : found.thaws)
    {
        if (iced->Type() != BallType::ColorBall || !iced->IsRandomColor())
            continue;
        // A matching ball passes on its own colour. A rainbow has none to give, so the level's
        // list decides; if that is empty, the ball is left as it is.
        if (by->Type() != BallType::BoosterRainbow)
            iced->ConfigureColorAfterShieldBreaking(by->Subtype());
        else if (!m_LevelColors.empty())
            iced->ConfigureColorAfterShieldBreaking(Random::Game().Pick(m_LevelColors));
    }
}

} // namespace Lumo
