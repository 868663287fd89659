#pragma once

#include "board/balls/ItemBallView.h"

namespace Lumo
{

/// The plain colour ball, and every shield that it can wear. A hit breaks the shield; whether the ball goes with it
/// depends on the shield.
class ColorBallView final : public ItemBallView
{
public:
    bool IsRandomColor() const override { return m_isRandomColor; }
    void SetRandomColor(bool isRandom) { m_isRandomColor = isRandom; }
    void ConfigureColorAfterShieldBreaking(int color) override;

    void Pop(int score, DamageType damageType, Callback onFinishPopping) override;

private:
    void ConfigureTexture() override;

    void AddIceShield();
    void AddLockShield();
    void AddCreeperShield();

    void BreakIce();
    void BreakLock();
    void BreakCreeper();
    void BreakRock();
    void ShedLeaves();
    void BecomePlain();

    bool m_isRandomColor = false;
    /// The lock, the creeper, the rock or the glint of the ice.
    Ref<Object> m_ShieldObject;
};

} // namespace Lumo
