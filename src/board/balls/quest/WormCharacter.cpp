/*
 * Cycles a worm between content and sad, with an even chance of an angry spell between them that
 * raises onHitBubble in time with the clip.
 */
#include "board/balls/quest/WormCharacter.h"

#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{
namespace
{

// When the angry clip strikes.
constexpr int HITS = 4;
constexpr float FIRST_HIT = 0.5f;
constexpr float HIT_INTERVAL = 0.7f;

} // namespace

void WormCharacter::AnimateIdle()
{
    // Stops the earlier cycle, or two would run side by side.
    Reset();
    StartRoutine(DoAnimateIdle());
}

void WormCharacter::AnimateFlyAway()
{
    Reset();
    AnimateLoop("fly_away");
}

Wait WormCharacter::Mood(std::string_view clip)
{
    // The clip starts at the call; the caller must await the result for the mood to last.
    AnimateLoop(clip);
    return Seconds(Random::Effects().Float(minimumDelay, maximumDelay));
}

Routine WormCharacter::DoAnimateIdle()
{
    for (;;)
    {
        co_await Mood(idleAnimation);
        if (Random::Effects().Chance(0.5f))
            co_await DoButtBubble();
        else
            co_await Play("idle_to_sad");
        co_await Mood("sad");
        co_await Play("sad_to_idle");
    }
}

Routine WormCharacter::DoButtBubble()
{
    const float length = characterAnimation->Play("idle_to_angry_to_sad");
    co_await Seconds(FIRST_HIT);
    for (int hit = 0; hit < HITS; ++hit)
    {
        onHitBubble.Raise();
        co_await Seconds(HIT_INTERVAL);
    }
    // Waits out the rest of the clip. The hits use 0.5 + 4 * 0.7 = 3.3 seconds, so a clip of 4
    // seconds leaves 0.7.
    co_await Seconds(length - FIRST_HIT - HITS * HIT_INTERVAL);
}

} // namespace Lumo
