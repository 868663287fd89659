#pragma once

#include "board/balls/BaseBallView.h"

namespace Lumo
{

class CloudAnimation;

/// Holds up the balls around it, as the roof does. It parts instead of popping.
class CloudBallView final : public BaseBallView
{
public:
    Ref<CloudAnimation> character;

    void Pop(int score, DamageType damageType, Callback onFinishPopping) override;
    void AnimatePart(Callback onFinished);

private:
    void ConfigureTexture() override;
};

} // namespace Lumo
