#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo::Cannon
{

class CannonManager;

/// The fireworks of a win: every shot that is left flies up and pops for extra score.
class AmmoCleaner final : public BaseBehaviour
{
public:
    /// However many shots are left, no more than these fly; the rest are scored at once, so that the fireworks end
    /// within seconds.
    static constexpr int MOST_BALLS_FLOWN = 20;

    /// What the shots left add to the score.
    static int BonusFor(int shots);
    /// Ends when the last ball has popped, and the score is final: `BonusFor` the shots that were left above it.
    Routine Clean(Ref<CannonManager> cannon);

private:
    void Launch(CannonManager& cannon, Vec2 burst);

    int m_BallsInFlight = 0;
};

} // namespace Lumo::Cannon
