/*
 * Plays the booster's sound as the pop begins, then leaves the pop to the base.
 */
#include "board/balls/BoosterRainbowBallView.h"

#include "core/SoundManager.h"

namespace Lumo
{

void BoosterRainbowBallView::Pop(int score, DamageType damageType, Callback onFinishPopping)
{
    SoundManager::Instance().PlayBoosterRainbow();
    BaseBallView::Pop(score, damageType, std::move(onFinishPopping));
}

} // namespace Lumo
