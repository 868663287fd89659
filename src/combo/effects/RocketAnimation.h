#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{
class Skeleton;
}

namespace Lumo::Board
{

/// The rocket booster's rocket: it climbs through its column and bursts at the top.
class RocketAnimation final : public BaseBehaviour
{
public:
    Ref<Skeleton> skeleton;

    /// The rocket returns itself to the pool afterwards.
    void AnimatePopping(Callback onCompleted = {});

private:
    Routine DoPop(Callback onCompleted);
};

} // namespace Lumo::Board
