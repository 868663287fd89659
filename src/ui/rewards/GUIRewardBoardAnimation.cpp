/*
 * Drives one skeleton by its time scale: zero freezes it, and AnimateAppear sets it to one, plays
 * the appearance and goes on to a looping idle.
 */
#include "ui/rewards/GUIRewardBoardAnimation.h"

#include "engine/skeleton/Skeleton.h"

namespace Lumo
{

Skeleton& GUIRewardBoardAnimation::Character()
{
    if (!characterAnimation)
        characterAnimation = Owner().Get<Skeleton>();
    return *characterAnimation;
}

void GUIRewardBoardAnimation::OnStart()
{
    Character().SetTimeScale(0);
}

void GUIRewardBoardAnimation::Configure()
{
    Character().Play(appearAnimation);
    Character().SetTimeScale(0);
}

void GUIRewardBoardAnimation::AnimateAppear()
{
    Character().SetTimeScale(1);
    PlayThenIdle(appearAnimation);
}

void GUIRewardBoardAnimation::AnimateHit()
{
    // The time scale is left alone, so a frozen character stays frozen.
    PlayThenIdle(hitAnimation);
}

void GUIRewardBoardAnimation::PlayThenIdle(const std::string& clip)
{
    Character().Play(clip);
    Character().Queue(idleAnimation, Playback::Loop);
}

} // namespace Lumo
