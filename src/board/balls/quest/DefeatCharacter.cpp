/*
 * Queues the angry clip and the idle loop behind the stunned one, so the mood settles without a
 * timer.
 */
#include "board/balls/quest/DefeatCharacter.h"

#include "engine/skeleton/Skeleton.h"

namespace Lumo
{

void DefeatCharacter::AnimateStunning()
{
    characterAnimation->Play("stunning");
    characterAnimation->Queue("angry");
    characterAnimation->Queue(idleAnimation, Playback::Loop);
}

} // namespace Lumo
