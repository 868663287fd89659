/*
 * Walks the board breadth first from one ball along its colour, and keeps for each cell the step
 * at which it was reached, from which the popping times are made. Find runs the queue, Spread
 * judges the neighbours of one ball, and Reach marks a cell and queues it. The steps outlive a
 * search, which is how later searches know what to pass over.
 */
#include "board/rules/ColorSearch.h"

#include "board/rules/BallGrid.h"
#include "board/rules/BallState.h"

namespace Lumo
{
namespace
{

bool ShowsItself(const BallState& ball)
{
    return ball.Shield() == ShieldType::None || Utils::IsLockShield(ball.Shield());
}

bool CanMatch(const BallState& ball)
{
    return Utils::IsMatchableBall(ball.Type()) && ShowsItself(ball);
}

bool IsOneTouch(const BallState& ball)
{
    return Utils::IsOneTouchBall(ball.Type(), ball.Shield());
}

} // namespace

ColorSearch::ColorSearch(const BallGrid& grid, const std::vector<bool>& original)
    : m_Grid(grid), m_Original(original), m_Steps(grid.Size(), UNREACHED)
{
}

ColorSearch::Result ColorSearch::Find(int start, std::span<const int> colors)
{
    Result result;
    // An unreached start goes from -1 to step 0. One that an earlier search has reached keeps its
    // step, so from step 2 its neighbours get 3.
    Reach(start, std::max(0, m_Steps[start]), result);
    // The list is its own queue.
    for (std::size_t next = 0; next < result.cells.size(); ++next)
        Spread(result.cells[next], next == 0, colors, result);
    return result;
}

ColorSearch::Result ColorSearch::FindForRainbow(int start)
{
    std::vector<int> colors;
    m_Grid.ForEachNeighbour(start, [&](int, const BallState& neighbour) {
        if (CanMatch(neighbour))
            colors.push_back(neighbour.Subtype());
    });
    return Find(start, colors);
}

std::vector<int> ColorSearch::TiedTo(const BallState& ball) const
{
    std::vector<int> cells;
    if (Utils::IsLockShield(ball.Shield()))
        for (const int cell : ball.UnderControlBallIndexList())
            if (m_Grid.At(cell) && cell < std::ssize(m_Original) && m_Original[cell])
                cells.push_back(cell);
    return cells;
}

void ColorSearch::Spread(int cell, bool isStart, std::span<const int> colors, Result& result)
{
    const BallState& ball = *m_Grid.At(cell);
    // Such a ball is reached itself, but the search does not go on through it.
    if (IsOneTouch(ball) || !ShowsItself(ball))
        return;

    const bool takesAnyColor = isStart && ball.Type() == BallType::BoosterRainbow;
    const int step = m_Steps[cell] + 1;
    m_Grid.ForEachNeighbour(cell, [&](int index, BallState& neighbour) {
        const bool iced = neighbour.Shield() == ShieldType::Ice;
        // From a lock the search goes on to iced neighbours alone.
        if (m_Steps[index] != UNREACHED || (Utils::IsLockShield(ball.Shield()) && !iced))
            return;

        // A rainbow that touches red and blue takes both; the red ball, no longer the start, then
        // goes on to red ones only.
        const bool matches = CanMatch(neighbour) && std::ranges::count(colors, neighbour.Subtype()) > 0 &&
                             (takesAnyColor || neighbour.Subtype() == ball.Subtype());
        const bool touched = isStart && IsOneTouch(neighbour);
        result.count += matches;
        result.touchedOneTouch |= touched;
        result.touchedPrickly |= isStart && neighbour.Type() == BallType::PricklyBall;
        result.touchedSpike |= isStart && neighbour.Type() == BallType::SwitchSpikeOn;
        if (iced)
            result.thaws.push_back({&neighbour, &ball});
        // An iced ball never matches, so it is reached without adding to the count.
        if (!matches && !iced && !touched)
            return;

        // Tied balls share their lock's step and so its moment. Reach does not test the cell, so a
        // tied one can be listed twice.
        Reach(index, step, result);
        for (const int tied : TiedTo(neighbour))
            Reach(tied, step, result);
    });
}

void ColorSearch::Reach(int cell, int step, Result& result)
{
    m_Steps[cell] = step;
    result.cells.push_back(cell);
}

} // namespace Lumo
