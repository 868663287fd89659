#pragma once

#include "core/BaseBehaviour.h"
#include "engine/tween/Tween.h"

namespace Lumo
{

class WorldText;

/// The balls that the player has just got: shown large, then poured into the ammunition box.
class GUIBonusBubbles : public BaseBehaviour
{
public:
    Ref<WorldText> ballAmountText;
    Ref<WorldText> titleText;

    /// The tween ends as they reach the box.
    Tween Show(int bubbleAmount, Vec2 boxPosition);
};

} // namespace Lumo
