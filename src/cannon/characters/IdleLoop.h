#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <span>
#include <string_view>

namespace Lumo
{

class Skeleton;

/// What a character does when left alone.
struct IdleClips
{
    /// The first is the resting loop; the others are fidgets.
    std::span<const std::string_view> clips;
    /// Whole seconds between two fidgets.
    int shortestPause;
    int longestPause;
};

/// Loops the resting clip, and breaks it now and then with one of the fidgets, for ever.
Routine IdleLoop(Ref<Skeleton> skeleton, IdleClips idle);

} // namespace Lumo
