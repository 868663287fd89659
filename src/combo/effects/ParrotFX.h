#pragma once

#include "cannon/WayPoint.h"
#include "core/BaseBehaviour.h"

#include <vector>

namespace Lumo
{
class Skeleton;
}

namespace Lumo::Board
{

/// The parrot that flies a triple-aim path in place of its ball.
class ParrotFX final : public BaseBehaviour
{
public:
    Ref<Skeleton> skeleton;

    /// The parrot returns itself to the pool afterwards.
    void Move(std::vector<WayPoint> path, float duration);

private:
    Routine DoMove(std::vector<WayPoint> path, float duration);
    void HandleParrotDirection(Vec2 direction);
};

} // namespace Lumo::Board
