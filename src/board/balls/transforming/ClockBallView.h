#pragma once

#include "board/balls/BaseBallView.h"
#include "board/balls/ITransformEndOfTurn.h"

namespace Lumo
{

class WorldText;

/// Counts down from its subtype while it is in sight. However it pops, it costs the player every combo.
class ClockBallView final : public BaseBallView, public ITransformEndOfTurn
{
public:
    Ref<WorldText> timeCountText;

    std::optional<int> TimeCount() const override { return m_timeCount; }
    void HandleTransform() override;
    /// Gone at once, with no callback and no floating score.
    void Pop(int score, DamageType damageType, Callback onFinishPopping) override;

private:
    void ConfigureTexture() override;
    void ShowCount();

    int m_timeCount = 0;
};

} // namespace Lumo
