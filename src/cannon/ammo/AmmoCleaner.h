#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo::Cannon
{

class CannonManager;

/// The fireworks of a win: every shot that is left flies up and pops for extra score.
class AmmoCleaner final : public BaseBehaviour
{
public:
    /// Ends when the last ball has popped, and the score is final.
    Routine Clean(Ref<CannonManager> cannon);

private:
    void Launch(CannonManager& cannon);

    int m_BallsInFlight = 0;
};

} // namespace Lumo::Cannon
