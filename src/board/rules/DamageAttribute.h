#pragma once

#include "board/rules/BallType.h"

namespace Lumo
{

/// What this turn has in store for a ball. Times are seconds from the start of the popping.
struct DamageAttribute
{
    float damageTime = 0;
    DamageType damageType = DamageType::NONE;
    /// When the ball's pop effect ends.
    float damageExplodingDuration = 0;

    bool IsPlanned() const { return damageType != DamageType::NONE; }
    void Reset() { *this = {}; }
};

} // namespace Lumo
