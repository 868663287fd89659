/*
 * Sets up a level's balls and lets the rules resolve shots at them. Balls stay in a deque, which
 * does not move them as it grows, because the grid keeps pointers to them.
 */
#include "levels/PaperBoard.h"

namespace Lumo
{

PaperBoard::Ball::Ball(const BallGroup& group) : m_IsRandomColor(group.stats.type == BallType::RandomColorBall)
{
    ResetState(group.stats);
    m_BallStats.type = Utils::WithFixedColor(Type());
    m_IndexGroup = group.groupBallsIndex;
    m_UnderControlBallIndexList = group.childBallIndexList;
}

std::optional<int> PaperBoard::Ball::TimeCount() const
{
    return Type() == BallType::ClockBall ? std::optional(Subtype()) : std::nullopt;
}

// The rules are built from the member, since the parameter is moved from by then; `m_Level` must
// stay declared before `m_Rules`.
PaperBoard::PaperBoard(LevelData level) : m_Level(std::move(level)), m_Rules(m_Level, int(BallColorType::Violet) + 1)
{
    for (int cell = 0; cell < Grid().Size(); ++cell)
    {
        // A ball that covers several cells is put on all of them at once, so its later cells are
        // already taken here.
        if (!m_Level.ballArray[cell] || Grid().At(cell))
            continue;
        Ball& ball = m_Balls.emplace_back(*m_Level.ballArray[cell]);
        for (const int covered : ball.IndexGroup())
            m_Rules.Grid().Put(covered, &ball);
    }
}

BallState& PaperBoard::NewBall(const BallStats& stats, int cell)
{
    return m_Balls.emplace_back(BallGroup{stats, {cell}});
}

ShotPlan PaperBoard::Shoot(const BallStats& stats, int cell)
{
    BallState* const shot[] = {&NewBall(stats, cell)};
    return m_Rules.Resolve(shot);
}

void PaperBoard::EndTurn(const ShotPlan& plan)
{
    for (BallState* ball : plan.pop)
    {
        // The cast needs a plan whose balls came from this board.
        static_cast<Ball*>(ball)->Uncover();
        ball->Damage().Reset();
    }
}

} // namespace Lumo
