/*
 * Stores balls in a flat row-by-row array and answers the questions of a hexagonal board: rings,
 * distances, where a shot settles and what falls. Columns count half balls, so neighbours in a row
 * are two columns apart and those in the next row one column. Rows grow downwards, while
 * directions have y pointing up. A ball that covers several cells is stored in each of them, so
 * code that walks the cells must expect to meet it again.
 */
#include "board/rules/BallGrid.h"

#include "board/rules/BallState.h"

#include <array>
#include <numbers>
#include <numeric>

namespace Lumo
{
namespace
{

constexpr HexCell UPPER_LEFT{-1, -1};
constexpr HexCell UPPER_RIGHT{-1, 1};
constexpr HexCell RIGHT{0, 2};
constexpr HexCell LOWER_RIGHT{1, 1};
constexpr HexCell LOWER_LEFT{1, -1};
constexpr HexCell LEFT{0, -2};

/// Where a shot would rather settle when it hits a ball at that angle, the best first.
std::vector<HexCell> PreferredSteps(float degrees)
{
    // clang-format off
    if (degrees <= 30 || degrees >= 330) return {RIGHT, UPPER_RIGHT, LOWER_RIGHT};
    // Each test relies on those above it: 60 degrees gets here by being over 30, and exactly 90
    // goes on to the next line.
    if (degrees < 90)                    return {UPPER_RIGHT, RIGHT};
    if (degrees < 150)                   return {UPPER_LEFT, LEFT};
    if (degrees <= 210)                  return {LEFT, UPPER_LEFT, LOWER_LEFT};
    if (degrees < 255)                   return {LOWER_LEFT, LEFT};
    if (degrees < 270)                   return {LOWER_LEFT, LOWER_RIGHT};
    if (degrees <= 285)                  return {LOWER_RIGHT, LOWER_LEFT};
    return {LOWER_RIGHT, RIGHT};
    // clang-format on
}

/// All six steps, from the one that points most nearly that way.
std::array<HexCell, 6> StepsNearest(Vec2 direction)
{
    // A column is half a ball wide and rows lie sqrt(3)/2 of a ball apart, which makes sqrt(3)
    // columns. Without this factor the six steps would not be equally long and the dot products
    // could not be compared.
    constexpr float ROW_PITCH_IN_COLUMNS = std::numbers::sqrt3_v<float>;
    std::array steps = std::to_array(BallGrid::NEIGHBOURS);
    std::ranges::stable_sort(steps, std::greater{}, [direction](HexCell step) {
        return Dot(direction, {float(step.col), -float(step.row) * ROW_PITCH_IN_COLUMNS});
    });
    return steps;
}

} // namespace

void BallGrid::Resize(int rows)
{
    m_Rows = rows;
    m_Balls.resize(std::size_t(rows) * m_Cols);
}

void BallGrid::Put(int index, BallState* ball)
{
    // Putting a ball below the last row grows the grid just far enough to hold that row.
    if (index >= Size())
        Resize(CellOf(index).row + 1);
    m_Balls.at(index) = ball;
}

void BallGrid::Remove(const BallState& ball)
{
    // Clears only the cells that still hold this ball; one that another ball has taken over is
    // left alone.
    for (const int index : ball.IndexGroup())
        if (At(index) == &ball)
            m_Balls[index] = nullptr;
}

std::vector<BallState*> BallGrid::Balls() const
{
    std::vector<BallState*> balls;
    // Only a ball with several cells can turn up twice, so the slow search is kept for those.
    for (BallState* ball : m_Balls)
        if (ball && (ball->IndexGroup().size() == 1 || std::ranges::find(balls, ball) == balls.end()))
            balls.push_back(ball);
    return balls;
}

std::vector<int> BallGrid::GetNeighboursByRound(int index, int roundIndex, bool onlyValidColumn) const
{
    std::vector<int> ring;
    // Starts at the ring's upper left corner and walks its six edges clockwise, roundIndex steps
    // along each. Round 1 around row 4, column 4 visits (3,3), (3,5), (4,6), (5,5), (5,3) and
    // (4,2). Cells that fail the test are skipped, but the walk goes on through them.
    HexCell cell = CellOf(index) + HexCell{-roundIndex, -roundIndex};
    for (const HexCell edge : {RIGHT, LOWER_RIGHT, LOWER_LEFT, LEFT, UPPER_LEFT, UPPER_RIGHT})
        for (int step = 0; step < roundIndex; ++step, cell = cell + edge)
            if (onlyValidColumn ? IsInsideWalls(cell) : Contains(cell))
                ring.push_back(IndexOf(cell));
    return ring;
}

int BallGrid::GetRoundIndexFromBallCenter(int centerBallIndex, int otherBallIndex) const
{
    const HexCell center = CellOf(centerBallIndex);
    const HexCell other = CellOf(otherBallIndex);
    // One row down and five columns across is 1 + (5 - 1) / 2 = 3 steps.
    const int rows = std::abs(other.row - center.row);
    const int cols = std::abs(other.col - center.col);
    // Each step to another row covers a column too; a step along a row covers two.
    return rows + std::max(0, cols - rows) / 2;
}

std::vector<int> BallGrid::GetBallIndexByRow(int row) const
{
    std::vector<int> cells(row <= m_Rows ? m_Cols : 0);
    std::iota(cells.begin(), cells.end(), row * m_Cols);
    return cells;
}

int BallGrid::GetBallIndexAfterShoot(int hitIndex, Vec2 side) const
{
    // A negative index means no ball was hit, and stands for a column in an imaginary row above
    // the first: -5 becomes row -1, column 5, whose lower neighbours are columns 4 and 6 of row 0.
    const HexCell hit = hitIndex >= 0 ? CellOf(hitIndex) : HexCell{-1, -hitIndex};
    const float angle = AngleOf(side);
    const float degrees = angle < 0 ? angle + 360 : angle;

    std::vector<HexCell> steps = PreferredSteps(degrees);
    if (hitIndex < 0)
        steps = {degrees < 270 ? LOWER_LEFT : LOWER_RIGHT};
    // All six steps follow as a fallback. Some are then listed twice, which does no harm: a step
    // that failed once fails again.
    std::ranges::copy(StepsNearest(side), std::back_inserter(steps));

    for (const HexCell step : steps)
        if (const HexCell cell = hit + step; IsInsideWalls(cell) && !At(IndexOf(cell)))
            return IndexOf(cell);
    return NO_CELL;
}

// Floods outwards from the top row and the anchors, and returns the occupied cells that the flood
// did not reach.
std::vector<int> BallGrid::FindDropBalls(const std::vector<int>& anchors) const
{
    std::vector<char> hangs(m_Balls.size());
    std::vector<int> open;
    const auto hold = [&](int index, const BallState& ball) {
        // Marked cells are not opened again, which ends the flood where balls form a loop.
        if (hangs[index])
            return;
        // Holding one cell of a ball holds all of it, so whatever touches its far end hangs too.
        for (const int covered : ball.IndexGroup())
        {
            hangs[covered] = true;
            open.push_back(covered);
        }
    };

    for (const auto& seeds : {GetBallIndexByRow(0), anchors})
        for (const int index : seeds)
            if (const BallState* ball = At(index))
                hold(index, *ball);
    while (!open.empty())
    {
        const int index = open.back();
        open.pop_back();
        ForEachNeighbour(index, hold);
    }

    std::vector<int> loose;
    // Collects cells, not balls, so a loose ball that covers several can be listed more than once.
    for (int index = 0; index < Size(); index += 2)
        if (m_Balls[index] && !hangs[index])
            loose.push_back(index);
    return loose;
}

} // namespace Lumo
