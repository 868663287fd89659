/*
 * Loops the first clip and, if there are others, breaks it with a random one after each random
 * pause; the clip list must not be empty.
 */
#include "cannon/characters/IdleLoop.h"

#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{

Routine IdleLoop(Ref<Skeleton> skeleton, IdleClips idle)
{
    skeleton->Loop(idle.clips.front());
    const auto fidgets = idle.clips.subspan(1);
    while (!fidgets.empty())
    {
        // The + 1 lets the longest pause be drawn as well.
        co_await Seconds(float(Random::Effects().Int(idle.shortestPause, idle.longestPause + 1)));
        skeleton->Play(Random::Effects().Pick(fidgets));
        skeleton->Queue(idle.clips.front(), Playback::Loop);
    }
}

} // namespace Lumo
