#pragma once

#include "board/balls/BaseBallView.h"
#include "board/balls/ITransformEndOfTurn.h"

namespace Lumo
{

class Particles;

/// Hides its neighbours in smoke every other turn. Subtype 0 covers two rings of them, subtype 1 covers one.
class SmokeBallView final : public BaseBallView, public ITransformEndOfTurn
{
public:
    Ref<Particles> effect;

    bool IsSmoking() const { return m_TurnCount % 2 == 1; }
    void HandleTransform() override;

private:
    void ConfigureTexture() override;
    void HandleEffect();

    int m_TurnCount = 0;
};

} // namespace Lumo
