/*
 * Queues random idle clips at random intervals, beside the clips that the turn handlers queue,
 * until a win or a loss ends the idling with one looping clip.
 */
#include "cannon/characters/MainCharacter.h"

#include "engine/core/Random.h"

namespace Lumo
{

void MainCharacter::Configure(std::string_view skinName)
{
    BaseCharacterAnimation::Configure(skinName);
    AnimateIdle();
}

void MainCharacter::AnimateIdle()
{
    // A second call must not leave two idle loops queueing clips.
    m_Idle.Stop();
    m_Idle = StartRoutine(DoIdle());
}

Routine MainCharacter::DoIdle()
{
    while (true)
    {
        co_await Seconds(Random::Effects().Float(minimumDelay, maximumDelay));
        QueueOneOf(idleAnimations);
    }
}

void MainCharacter::QueueOneOf(std::span<const std::string> clips)
{
    if (!clips.empty())
        AddAnimation(Random::Effects().Pick(clips), false);
}

void MainCharacter::EndWith(std::string_view clip)
{
    // Otherwise the idle routine would go on queueing clips after the final one.
    m_Idle.Stop();
    AddAnimation(clip, true);
}

} // namespace Lumo
