#pragma once

#include "board/balls/BaseBallView.h"

namespace Lumo
{

/// A colour ball that fills its colour's combo character at one stroke when it pops.
class MagicBallView final : public BaseBallView
{
public:
    Ref<Sprite> magicIcon;

    void Pop(int score, DamageType damageType, Callback onFinishPopping) override;

private:
    void ConfigureTexture() override;
};

} // namespace Lumo
