#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

class UiRect;

/// On a screen wider than the board, two posts show where the walls are and shade what lies beyond them.
class GUIFocusArea : public BaseBehaviour
{
public:
    Ref<UiRect> leftStrokeTrans;
    Ref<UiRect> rightStrokeTrans;

    /// The margin on each side, of a screen counted as 1080 wide.
    void Configure(float focusOffsetX);
};

} // namespace Lumo
