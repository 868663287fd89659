#include "driver/bot/Rehearsal.h"

#include "engine/core/Random.h"

namespace Lumo::Bot
{

Rehearsal::StandIn::StandIn(const BallState& ball) : m_TimeCount(ball.TimeCount())
{
    ResetState({.type = ball.Type(), .subtype = ball.Subtype(), .shield = ball.Shield()});
    m_IndexGroup = ball.IndexGroup();
    m_UnderControlBallIndexList = ball.UnderControlBallIndexList();
}

Rehearsal::StandIn::StandIn(const Placement& shot)
{
    ResetState({.type = shot.type, .subtype = shot.subtype});
    m_IndexGroup = {shot.cell};
}

Rehearsal::Rehearsal(const BoardRules& rules) : m_Start(rules, m_Level)
{
    for (const BallState* ball : rules.Grid().Balls())
    {
        StandIn& copy = m_Balls.emplace_back(*ball);
        for (const int cell : ball->IndexGroup())
            m_Start.Grid().Put(cell, &copy);
    }
    Restart();
}

void Rehearsal::Restart()
{
    // The rules go back first, so that they no longer point at the shots when those are destroyed.
    m_Rules = m_Start;
    m_Shots.clear();
    for (StandIn& ball : m_Balls)
        ball.Damage().Reset();
}

ShotPlan Rehearsal::Play(std::span<const Placement> balls)
{
    std::vector<BallState*> shots;
    for (const Placement& ball : balls)
        shots.push_back(&m_Shots.emplace_back(ball));

    // The rules may draw a colour, which must not change the game's next one.
    const Random untouched = Random::Game();
    ShotPlan plan = m_Rules.Resolve(shots);
    Random::Game() = untouched;
    return plan;
}

} // namespace Lumo::Bot
