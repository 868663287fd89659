#pragma once

#include "board/balls/BaseBallView.h"

#include <vector>

namespace Lumo::Board
{

/// A booster that blasts: fireball, rocket, lightning, triple aim, or several of them in one. On the board it may wait
/// in a gift box, which the first hit opens.
class PowerUpBallView final : public BaseBallView
{
public:
    /// Merges a single booster into the ball, unless it already holds it.
    void CombinePowerUp(BallType type, Callback onCompleted = {});
    /// Its single boosters, in the order in which they came.
    const std::vector<BallType>& PowerUpTypes() const { return m_PowerUpTypes; }

    void Pop(int score, DamageType damageType, Callback onFinishPopping) override;
    /// Leaves with no effect of its own: the giraffe is the effect.
    void GiraffePopping(const Callback& onFinishPopping);

    /// Plays one single booster's effect at a cell.
    static void SpawnPowerUpEffectByType(BallType type, int ballIndex);

private:
    void ConfigureTexture() override;
    void ShowIcon();
    void OpenGiftBox();
    void PlayBlast() const;

    std::vector<BallType> m_PowerUpTypes;
    Ref<Object> m_PowerUpEffect;
    Ref<Object> m_GiftBox;
};

} // namespace Lumo::Board
