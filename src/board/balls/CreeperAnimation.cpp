/*
 * Keeps a creeper's lock moving with randomly picked idle clips at random pauses, until the break
 * clip takes over and hands its end to the caller's callback.
 */
#include "board/balls/CreeperAnimation.h"

#include "engine/core/Random.h"

namespace Lumo
{
namespace
{

// Whole seconds.
constexpr int SHORTEST_PAUSE = 5;
constexpr int LONGEST_PAUSE = 6;

} // namespace

void CreeperAnimation::AnimateRandomIdle()
{
    if (!idleAnimations.empty())
        StartRoutine(DoAnimateRandomIdle());
}

Routine CreeperAnimation::DoAnimateRandomIdle()
{
    for (;;)
    {
        // The + 1 brings the longest pause into the draw: 5 or 6 seconds.
        co_await Seconds(float(Random::Effects().Int(SHORTEST_PAUSE, LONGEST_PAUSE + 1)));
        AddAnimation(Random::Effects().Pick(idleAnimations), false);
    }
}

void CreeperAnimation::AnimateBreak(Callback onAnimationEnd)
{
    // Without this the idle loop could add another clip behind the break.
    StopAllRoutines();
    AddEmptyAnimation(breakAnimation, false, std::move(onAnimationEnd));
}

} // namespace Lumo
