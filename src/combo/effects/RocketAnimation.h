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

/// A quick rocket, purely for show, whose whole flight is in its clip.
class Rocket final : public BaseBehaviour
{
public:
    Ref<Skeleton> skeleton;

    void Show();

private:
    Routine DoShow();
};

} // namespace Lumo::Board
