#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{
class Skeleton;
}

namespace Lumo::Board
{

/// The rainbow that wraps each ball that the rainbow booster pops.
class RainbowPopping final : public BaseBehaviour
{
public:
    Ref<Skeleton> skeleton;
    /// Seconds; known after `Configure`.
    float poppingDuration = 0;

    void Configure();
};

} // namespace Lumo::Board
