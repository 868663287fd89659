/*
 * Tallies the balls that match a level's target. The tally grows in `CheckIfBeTargetBall` alone,
 * while the check over a span is a forecast: with 3 collected of 5, two counting balls make it
 * true.
 */
#include "board/rules/GoalInspector.h"

#include "board/rules/BallState.h"

#include <algorithm>

namespace Lumo
{

bool GoalInspector::Counts(BallType type) const
{
    return type == m_TargetBallType || (m_TargetBallType == BallType::QuestAnyType && Utils::IsQuestBall(type));
}

bool GoalInspector::CheckIfBeTargetBall(const BallState& ball)
{
    const bool counts = Counts(ball.Type());
    // The bool adds 1 or 0.
    m_CollectedAmount += counts;
    return counts;
}

bool GoalInspector::CheckIfReachGoalWithThoseBalls(std::span<BallState* const> damagedBalls) const
{
    const auto counted = std::ranges::count_if(damagedBalls, [this](BallState* ball) { return Counts(ball->Type()); });
    return m_CollectedAmount + counted >= m_TargetTotalAmount;
}

} // namespace Lumo
