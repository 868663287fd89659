#pragma once

#include "core/BaseBehaviour.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Lumo
{
class Particles;
class Sprite;
class WorldText;
} // namespace Lumo

namespace Lumo::Cannon
{

/// The look of the ammunition: the box that holds the next ball, its counter and its swap arrows.
class AmmoBox final : public BaseBehaviour
{
public:
    Ref<Sprite> normalBox;
    /// Burst open by the triple swap's third ball.
    Ref<Sprite> brokenBox;
    Ref<Sprite> highlight;
    Ref<Sprite> swapArrows;
    Ref<WorldText> ballAmountText;
    Ref<Particles> switchFx;

    void Configure();
    void ShowAmount(int shots);
    void Highlight();
    void Break();

private:
    void TurnSwapArrows();

    Tween m_Highlight;
};

} // namespace Lumo::Cannon
