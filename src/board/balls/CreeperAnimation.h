#pragma once

#include "board/balls/BaseCharacterAnimation.h"

#include <vector>

namespace Lumo
{

/// The padlock that holds a line of creepers. It rattles now and then, and springs open when its ball pops.
class CreeperAnimation final : public BaseCharacterAnimation
{
public:
    std::vector<std::string> idleAnimations{"rattle", "tug"};
    std::string breakAnimation = "break";

    void AnimateRandomIdle();
    void AnimateBreak(Callback onAnimationEnd);

private:
    Routine DoAnimateRandomIdle();
};

} // namespace Lumo
