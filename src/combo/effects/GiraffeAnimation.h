#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"

namespace Lumo
{
class Collider;
class Skeleton;
} // namespace Lumo

namespace Lumo::Board
{

/// The giraffe that rises through the board and eats the balls that its head touches.
class GiraffeAnimation final : public BaseBehaviour
{
public:
    Ref<Skeleton> skeleton;
    /// A trigger around the head.
    Ref<Collider> collision;

    void Configure();
    /// Rises to the height of the shot ball, sweeps upward, and calls back when it has left the board.
    void Appear(Vec2 position, Callback onCompleted);

private:
    Routine DoAppear(float height, Callback onCompleted);
    Routine DoShowCrumbs();
    void HandleTriggerEnter(Collider& other);
    void Reset();
};

} // namespace Lumo::Board
