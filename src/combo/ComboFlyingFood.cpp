/*
 * Moves a food picture up, then to the mouth of the character, shrinks it on the way and despawns
 * it at the end.
 */
#include "combo/ComboFlyingFood.h"

#include "board/BoardSpawner.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace Lumo::Combo
{

void ComboFlyingFood::FlyTo(Picture food, Vec2 mouth)
{
    constexpr float HOVER_SECONDS = 1;
    constexpr float SHRINK_SECONDS = 0.5f;
    constexpr float SPEED = 15;

    Object& morsel = Owner();
    iconRenderer->SetPicture(food);
    morsel.SetLocalScale(2);

    // At 15 units the swoop takes 1 second, so the shrinking runs from 1.5 to 2 and ends on
    // arrival. Below 7.5 units it already starts during the hover.
    const float swoopSeconds = Distance(morsel.Position(), mouth) / SPEED;
    Sequence(morsel)
        .Append(Tweens::MoveY(morsel, morsel.Position().y + 0.5f, HOVER_SECONDS))
        .Append(Tweens::Move(morsel, mouth, swoopSeconds).SetEase(Ease::InCubic))
        .Insert(HOVER_SECONDS + swoopSeconds - SHRINK_SECONDS, Tweens::Scale(morsel, 1, SHRINK_SECONDS))
        .OnComplete([&morsel] { BoardSpawner::Instance().Despawn(morsel); });
}

} // namespace Lumo::Combo
