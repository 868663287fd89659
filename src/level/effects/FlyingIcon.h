#pragma once

#include "core/BaseBehaviour.h"
#include "engine/render/Picture.h"
#include "engine/tween/Curve.h"

namespace Lumo
{

class Sprite;

/// An icon that swells, then swoops along a curve to its place in the interface and goes back to the pool.
class FlyingIcon : public BaseBehaviour
{
public:
    /// One world unit across.
    Ref<Sprite> iconSpriteRenderer;
    Curve iconScaleCurve{{{0, 0}, {0.12f, 0.7f}, {0.5f, 1.05f}, {1, 1}}};

    /// With the star effect it spins and leaves a trail.
    void Show(Picture icon, Vec2 targetPosition, float finalScale, bool isStarEffect, Callback onComplete);

private:
    Routine Fly(Vec2 targetPosition, float finalScale, bool isStarEffect, Callback onComplete);
};

} // namespace Lumo
