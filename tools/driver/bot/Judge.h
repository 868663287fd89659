#pragma once

#include "board/rules/GoalInspector.h"
#include "driver/bot/Rehearsal.h"

namespace Lumo::Bot
{

/// Says what a shot is worth on one board. The unit is one plain ball popped far from any baby.
class Judge
{
public:
    /// `comboCharge` is the sum of the combo characters' fills.
    Judge(const BoardRules& rules, const GoalInspector& goal, float comboCharge);

    float Worth(std::span<const Placement> shot);

private:
    float Gain(const ShotPlan& plan) const;
    float Effect(const BallState& ball) const;
    float Importance(int cell) const;
    float FollowUp(const Placement& first);
    float Obstruction(const Placement& ball);

    Rehearsal m_Rehearsal;
    const GoalInspector& m_Goal;
    float m_ComboCharge;
    std::vector<float> m_Importance;
};

} // namespace Lumo::Bot
