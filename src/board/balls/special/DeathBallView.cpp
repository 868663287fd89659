/*
 * Reports the pop to the game manager first, then pops as an ordinary ball does.
 */
#include "board/balls/special/DeathBallView.h"

#include "level/GameManager.h"

namespace Lumo
{

void DeathBallView::Pop(int score, DamageType damageType, Callback onFinishPopping)
{
    GameManager::s_Instance->PopTheDeathBubble();
    BaseBallView::Pop(score, damageType, std::move(onFinishPopping));
}

} // namespace Lumo
