#pragma once

#include "board/rules/BallStats.h"
#include "board/rules/DamageAttribute.h"

#include <optional>
#include <vector>

namespace Lumo
{

/// A ball as the rules see it, with nothing to draw. Every ball view is one.
class BallState
{
public:
    virtual ~BallState() = default;

    const BallStats& Stats() const { return m_BallStats; }
    BallType Type() const { return m_BallStats.type; }
    int Subtype() const { return m_BallStats.subtype; }
    /// What covers the ball now; the record keeps what it started with.
    ShieldType Shield() const { return m_Shield; }

    /// The cells that the ball covers, its own first.
    const std::vector<int>& IndexGroup() const { return m_IndexGroup; }
    /// Its own cell; -1 while it has none.
    int Cell() const { return m_IndexGroup.empty() ? -1 : m_IndexGroup.front(); }
    /// The cells that a lock takes along.
    const std::vector<int>& UnderControlBallIndexList() const { return m_UnderControlBallIndexList; }

    const DamageAttribute& Damage() const { return m_DamageAttribute; }
    DamageAttribute& Damage() { return m_DamageAttribute; }
    /// Plans a pop that lasts as long as this ball's pop effect.
    void PlanDamage(float time, DamageType type)
    {
        m_DamageAttribute = {time, type, time + m_BallPoppingParticleDuration};
    }
    float GetPoppingBallParticleDuration() const { return m_BallPoppingParticleDuration; }

    /// A clock's count; none for every other ball.
    virtual std::optional<int> TimeCount() const { return std::nullopt; }
    /// True for a colour ball whose colour was left to chance. Under ice, it takes the colour of the match that thaws
    /// it.
    virtual bool IsRandomColor() const { return false; }
    virtual void ConfigureColorAfterShieldBreaking(int color) { m_BallStats.subtype = color; }

protected:
    /// Starts a new life as that ball, with no cells, ties or plan.
    void ResetState(const BallStats& stats)
    {
        m_BallStats = stats;
        m_Shield = stats.shield;
        m_IndexGroup.clear();
        m_UnderControlBallIndexList.clear();
        m_DamageAttribute.Reset();
    }

    BallStats m_BallStats;
    ShieldType m_Shield = ShieldType::None;
    std::vector<int> m_IndexGroup;
    std::vector<int> m_UnderControlBallIndexList;
    DamageAttribute m_DamageAttribute;
    float m_BallPoppingParticleDuration = 0;
};

} // namespace Lumo
