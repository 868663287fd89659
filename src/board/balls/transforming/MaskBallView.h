#pragma once

#include "board/balls/ITransformEndOfTurn.h"
#include "board/balls/ItemBallView.h"

namespace Lumo
{

/// A colour ball that hides behind a mask every other turn, and cannot be matched then.
class MaskBallView final : public ItemBallView, public ITransformEndOfTurn
{
public:
    Ref<Sprite> maskRenderer;

    void HandleTransform() override;
    void Pop(int score, DamageType damageType, Callback onFinishPopping) override;

private:
    void ConfigureTexture() override;
    bool ShowsScore(DamageType) const override { return true; }
    void ShowMask();
};

} // namespace Lumo
