#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

class Sprite;
class WorldText;
struct EventRewardData;

/// One gift of the hot streak, as a badge over the board.
class GUIStreakRewardBooster : public BaseBehaviour
{
public:
    Ref<WorldText> amount;
    Ref<Sprite> boosterSpriteRenderer;

    void Configure(const EventRewardData& reward);
};

} // namespace Lumo
