#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{
class Skeleton;
}

namespace Lumo::Board
{

/// The lightning booster's dog: it dashes to the left edge of its row, skids, and runs off to the right.
class DogAnimation final : public BaseBehaviour
{
public:
    Ref<Skeleton> skeleton;

    /// The dog returns itself to the pool afterwards.
    void AnimateRunningHorizontal(Callback onCompleted = {});

private:
    Routine DoRun(Callback onCompleted);
};

} // namespace Lumo::Board
