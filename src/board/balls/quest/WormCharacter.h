#pragma once

#include "board/balls/BoardCharacter.h"
#include "engine/core/Event.h"

namespace Lumo
{

/// A worm in a bubble: content for a while, then sad, and as often as not angry on the way there.
class WormCharacter final : public BoardCharacter
{
public:
    /// How long a mood lasts, in seconds.
    float minimumDelay = 4;
    float maximumDelay = 10;

    Event<> onHitBubble;

    void AnimateIdle();
    void AnimateFlyAway();
    void Reset() { StopAllRoutines(); }

private:
    Wait Mood(std::string_view clip);
    Routine DoAnimateIdle();
    Routine DoButtBubble();
};

} // namespace Lumo
