#pragma once

#include "board/rules/BallType.h"

#include <span>

namespace Lumo
{

class BallState;

/// Counts the balls that a level asks for.
class GoalInspector
{
public:
    GoalInspector() = default;
    GoalInspector(BallType targetBallType, int targetAmount)
        : m_TargetBallType(targetBallType), m_TargetTotalAmount(targetAmount)
    {
    }

    BallType TargetBallType() const { return m_TargetBallType; }
    int TotalAmount() const { return m_TargetTotalAmount; }
    int CollectedAmount() const { return m_CollectedAmount; }
    bool DidReachFinalTarget() const { return m_CollectedAmount >= m_TargetTotalAmount; }

    bool Counts(BallType type) const;
    /// Collects the ball if it counts, and says whether it did.
    bool CheckIfBeTargetBall(const BallState& ball);
    /// Collects nothing.
    bool CheckIfReachGoalWithThoseBalls(std::span<BallState* const> damagedBalls) const;

private:
    BallType m_TargetBallType = BallType::QuestAnyType;
    int m_TargetTotalAmount = 0;
    int m_CollectedAmount = 0;
};

} // namespace Lumo
