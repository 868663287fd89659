#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Curve.h"

namespace Lumo
{

/// How every popup slides.
struct PopupAnimationConfigures
{
    Vec2 startPos{0, 1200};
    Vec2 endPos{0, 0};
    Curve animInEase;
    Curve animOutEase;
    float animInTime = 0.7f;
    float animOutTime = 0.25f;

    /// From "Data/Config/PopupAnimation".
    static const PopupAnimationConfigures& Shipped();
};

} // namespace Lumo
