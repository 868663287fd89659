/*
 * Settles a shot in one go: it has the damage planned on the balls, then takes out of the grid
 * what pops, the lone clouds, the expired clocks and at last whatever no longer hangs. Each step
 * reads the grid as the step before left it, so their order is fixed. Balls leave through Take,
 * which keeps the cloud list and the record of original balls in step with the grid. The level's
 * colour list is rebuilt at the end, so planning works with the colours from before the shot.
 */
#include "board/rules/BoardRules.h"

#include "board/rules/BallState.h"
#include "board/rules/Blasts.h"
#include "board/rules/DamagePlanner.h"
#include "board/rules/LevelData.h"
#include "engine/core/Random.h"

#include <utility>

namespace Lumo
{
namespace
{

constexpr int SWAY_RINGS = 3;
constexpr int REWARD_ROWS = 10;

/// False for a ball that only loses its shield.
bool LeavesItsCell(const BallState& ball)
{
    // A blast takes the ball along with its ice or leaf; other damage only uncovers it.
    if (ball.Shield() == ShieldType::Ice || ball.Shield() == ShieldType::Leaf)
        return Utils::IsBlast(ball.Damage().damageType);
    return ball.Shield() == ShieldType::None || Utils::IsLockShield(ball.Shield());
}

/// A reward takes its ball's place, and in a lock's place it would leave the creepers tied for good.
bool CanBecomeReward(const BallState& ball)
{
    return ball.Type() == BallType::ColorBall && !Utils::IsLockShield(ball.Shield());
}

void RemoveRepeats(std::vector<int>& cells, int gridSize)
{
    std::vector<char> seen(gridSize);
    // std::exchange gives the old mark, so the first copy of a cell stays, in its place, and later
    // ones go. It needs a real reference to the element, which std::vector<bool> does not give;
    // hence the chars.
    std::erase_if(cells, [&](int cell) { return std::exchange(seen[cell], true); });
}

/// Stands for the booster while its blast is only being looked at.
class Probe final : public BallState
{
public:
    explicit Probe(BallType type) { ResetState({.type = type}); }
};

} // namespace

bool ShotPlan::IsUncoveredThenDropped(const BallState& ball) const
{
    return std::ranges::find(uncoveredThenDropped, &ball) != uncoveredThenDropped.end();
}

std::vector<BallState*> ShotPlan::DamagedBalls() const
{
    std::vector<BallState*> balls = pop;
    // A ball in both lists is already among the pops: 3 pops and 4 drops with 1 shared make 6
    // balls.
    std::ranges::copy_if(drop, std::back_inserter(balls),
                         [this](BallState* ball) { return !IsUncoveredThenDropped(*ball); });
    return balls;
}

BoardRules::BoardRules(LevelData& level, int colorCount)
    : m_Level(&level), m_ColorCount(colorCount), m_Grid(level.Rows(), level.Columns())
{
    for (int cell = 0; cell < m_Grid.Size(); ++cell)
    {
        const BallGroup* group = level.ballArray[cell].get();
        m_Original.push_back(group != nullptr);
        if (group && group->stats.type == BallType::CloudBall)
            m_CloudBallIndexArray.push_back(cell);
    }
}

ShotPlan BoardRules::Resolve(std::span<BallState* const> shotBalls)
{
    std::vector<int> damagedCells;
    for (BallState* shot : shotBalls)
    {
        m_Grid.Put(shot->Cell(), shot);
        // A search passes over what it has reached before, so a planner for each shot lets a later
        // one reach the same balls again.
        DamagePlanner planner(m_Grid, m_Original, m_Level->colorIndexArray);
        std::ranges::copy(planner.FindDamagedBalls(shot->Cell()), std::back_inserter(damagedCells));
    }

    // Pops and lone clouds go before the drops, because a drop is whatever their leaving has left
    // without a hold. Sway comes last, so that it lists only balls that are still on the board.
    ShotPlan plan;
    PlanPops(std::move(damagedCells), plan);
    PopLoneClouds(plan);
    PopExpiredClocks(plan);
    PlanDrops(plan);
    RecalculateBoardAttribute(plan);
    for (const BallState* shot : shotBalls)
        PlanSway(shot->Cell(), plan);
    return plan;
}

std::vector<int> BoardRules::PreviewBlast(BallType booster, int cell) const
{
    // The giraffe takes nearly all that is in view; marks would only hide the board.
    if (!Blasts::IsBooster(booster) || booster == GIRAFFE_BALL)
        return {};

    // The probe goes into a copy of the grid, so the board's own grid never refers to this local
    // object. It has to be of the booster's type, since the colour search takes several colours
    // only from a rainbow start.
    Probe probe(booster);
    BallGrid grid = m_Grid;
    grid.Put(cell, &probe);

    std::vector<int> cells{cell};
    if (booster == BallType::BoosterRainbow)
        cells = ColorSearch(grid, m_Original).FindForRainbow(cell).cells;
    for (const Blasts::Hit& hit : Blasts::Pattern(grid, booster, cell))
        cells.push_back(hit.cell);
    RemoveRepeats(cells, grid.Size());
    return cells;
}

void BoardRules::DropInsteadOfPopping(ShotPlan& plan)
{
    for (BallState* ball : std::exchange(plan.pop, {}))
    {
        // Such a ball is in the drop list already, so it only has to leave the shared list; adding
        // it again would drop it twice.
        const bool dropsAlready = std::erase(plan.uncoveredThenDropped, ball) > 0;
        if (dropsAlready)
            continue;
        Take(*ball);
        plan.drop.push_back(ball);
    }
    // With the former pops out of the grid, the balls that hung from them are found here.
    PlanDrops(plan);
    RecalculateBoardAttribute(plan);
}

std::vector<BallState*> BoardRules::TakeAll()
{
    const std::vector<BallState*> balls = m_Grid.Balls();
    for (BallState* ball : balls)
        Take(*ball);
    return balls;
}

std::vector<int> BoardRules::GetRandomColorBallsCanReward(int amount) const
{
    std::vector<int> cells;
    // With 30 rows of 21 columns the scan starts at cell 630 - 210 = 420; with ten rows or fewer,
    // at 0.
    for (int cell = std::max(0, m_Grid.Size() - REWARD_ROWS * m_Grid.Cols()); cell < m_Grid.Size(); ++cell)
        if (const BallState* ball = m_Grid.At(cell); ball && CanBecomeReward(*ball))
            cells.push_back(cell);

    Random::Game().Shuffle(cells);
    // Asking for more than there are gives them all, and a negative amount gives none.
    cells.resize(std::clamp(amount, 0, int(cells.size())));
    return cells;
}

void BoardRules::Take(BallState& ball)
{
    m_Grid.Remove(ball);
    for (const int cell : ball.IndexGroup())
    {
        std::erase(m_CloudBallIndexArray, cell);
        // A cell below the level's own rows has no entry in m_Original.
        if (cell < std::ssize(m_Original))
            m_Original[cell] = false;
    }
}

void BoardRules::PlanPops(std::vector<int> damagedCells, ShotPlan& plan)
{
    RemoveRepeats(damagedCells, m_Grid.Size());
    // Nothing has been taken out yet, so each listed cell still holds its ball. Balls with equal
    // times keep the order in which they were found.
    std::ranges::stable_sort(damagedCells, {}, [this](int cell) { return m_Grid.At(cell)->Damage().damageTime; });
    for (const int cell : damagedCells)
    {
        BallState* ball = m_Grid.At(cell);
        // The cell is empty when its ball spans several cells and went with an earlier one. A ball
        // without a plan was reached by a search that made no match, and stays.
        if (!ball || !ball->Damage().IsPlanned())
            continue;
        plan.pop.push_back(ball);
        if (LeavesItsCell(*ball))
            Take(*ball);
    }
}

void BoardRules::PopLoneClouds(ShotPlan& plan)
{
    // Take erases from the cloud list, so the loop walks a copy. One pass is enough: a cloud that
    // touches nothing leaves no other cloud alone when it goes.
    for (const int cell : std::vector(m_CloudBallIndexArray.rbegin(), m_CloudBallIndexArray.rend()))
    {
        bool alone = true;
        m_Grid.ForEachNeighbour(cell, [&](int, const BallState&) { alone = false; });
        if (BallState* cloud = m_Grid.At(cell); cloud && alone)
        {
            plan.pop.push_back(cloud);
            Take(*cloud);
        }
    }
}

void BoardRules::PopExpiredClocks(ShotPlan& plan)
{
    // With an odd number of columns the even cells form the staggered rows: with 21, row 0 uses
    // columns 0 to 20, and the next cell, 22, is column 1 of row 1.
    for (int cell = 0; cell < m_Grid.Size(); cell += 2)
    {
        BallState* ball = m_Grid.At(cell);
        // A count of 1 runs out this turn. A clock that PlanPops has taken out is no longer in the
        // grid, so it costs no combo.
        if (!ball || ball->Type() != BallType::ClockBall || ball->TimeCount() > 1)
            continue;
        plan.lostComboByClockBall = true;
        ball->PlanDamage(0, DamageType::NORMAL_POP);
        plan.pop.push_back(ball);
        Take(*ball);
    }
}

void BoardRules::PlanDrops(ShotPlan& plan)
{
    for (const int cell : FindDropBalls())
    {
        // A ball that spans several cells is gone after the first of them.
        BallState* ball = m_Grid.At(cell);
        if (!ball)
            continue;
        // Its pop plan has yet to say how its shield breaks.
        if (ball->Damage().IsPlanned())
            plan.uncoveredThenDropped.push_back(ball);
        else
            ball->Damage() = {.damageType = DamageType::DROP};
        plan.drop.push_back(ball);
        Take(*ball);
    }
}

void BoardRules::PlanSway(int cell, ShotPlan& plan) const
{
    for (int ring = 1; ring <= SWAY_RINGS; ++ring)
        for (const int neighbour : m_Grid.GetNeighboursByRound(cell, ring))
            if (BallState* ball = m_Grid.At(neighbour))
                plan.sway.push_back(ball);
}

void BoardRules::RecalculateBoardAttribute(const ShotPlan& plan)
{
    m_Level->colorIndexArray.clear();
    int lastCell = 0;
    for (int cell = 0; cell < m_Grid.Size(); cell += 2)
    {
        const BallState* ball = m_Grid.At(cell);
        if (!ball)
            continue;
        lastCell = cell;
        if (Utils::IsColorBall(ball->Type()) && ball->Shield() != ShieldType::Ice)
            m_Level->NoteColor(ball->Subtype());
    }

    // The cannon always needs something to load.
    if (m_Level->colorIndexArray.empty())
        m_Level->NoteColor(Random::Game().Int(0, m_ColorCount));
    // A last ball in cell 50 of a 21-column grid lies in row 2, so 3 rows stay. An empty grid
    // keeps one row, as lastCell is still 0.
    if (!plan.pop.empty() || !plan.drop.empty())
        m_Grid.Resize(m_Grid.CellOf(lastCell).row + 1);
}

} // namespace Lumo
