/*
 * Chains the idle animation to the end of the appearing one, and passes the caller's callback to
 * the disappearing one.
 */
#include "board/balls/special/DeathBubbleAnimation.h"

namespace Lumo::Board
{

void DeathBubbleAnimation::AnimateAppear()
{
    AddEmptyAnimation("appear", false, [this] { AddEmptyAnimation(idleAnimation, true); });
}

void DeathBubbleAnimation::AnimateDisappear(Callback onComplete)
{
    AddEmptyAnimation("disappear", false, std::move(onComplete));
}

} // namespace Lumo::Board
