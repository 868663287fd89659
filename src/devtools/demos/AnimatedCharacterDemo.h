#pragma once

#include "core/BaseBehaviour.h"
#include "engine/tween/Tween.h"

namespace Lumo
{

/// After a pause, swoops its character along a curve to the origin.
class AnimatedCharacterDemo : public BaseBehaviour
{
public:
    void OnStart() override
    {
        constexpr float PAUSE = 1;
        constexpr float FLIGHT = 1.5f;
        const std::vector<Vec2> curve{Owner().Position() + Vec2{-3, 2}, {0, 5}, {0, 0}};
        Tweens::MoveAlong(Owner(), curve, FLIGHT, {.shape = PathShape::CubicBezier, .facing = 0})
            .SetEase(Ease::InBack)
            .SetDelay(PAUSE);
    }
};

} // namespace Lumo
