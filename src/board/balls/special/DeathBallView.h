#pragma once

#include "board/balls/BaseBallView.h"

namespace Lumo
{

/// Brings the death bubble, whatever pops it. Dropping it is safe.
class DeathBallView final : public BaseBallView
{
public:
    void Pop(int score, DamageType damageType, Callback onFinishPopping) override;
};

} // namespace Lumo
