#pragma once

#include "board/balls/BaseCharacterAnimation.h"

namespace Lumo::Board
{

/// The grinning skull that fills the screen when a death ball has popped. It is 8 world units across.
class DeathBubbleAnimation final : public BaseCharacterAnimation
{
public:
    void AnimateAppear();
    void AnimateDisappear(Callback onComplete = {});
};

} // namespace Lumo::Board
