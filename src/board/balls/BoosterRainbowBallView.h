#pragma once

#include "board/balls/BaseBallView.h"

namespace Lumo
{

/// The booster that matches every colour it touches.
class BoosterRainbowBallView final : public BaseBallView
{
public:
    void Pop(int score, DamageType damageType, Callback onFinishPopping) override;
};

} // namespace Lumo
