/*
 * Swaps the ball's type between masked and unmasked at the end of a turn and redraws the mask from
 * the new type. On a pop, the item and the mask fade before the ordinary pop runs.
 */
#include "board/balls/transforming/MaskBallView.h"

#include "engine/render/Sprite.h"

namespace Lumo
{
namespace
{

constexpr auto MASK_ON_PICTURE = "balls/special/mask_on";
constexpr auto MASK_OFF_PICTURE = "balls/special/mask_off";
constexpr float FADE_TIME = 0.2f;

} // namespace

void MaskBallView::ConfigureTexture()
{
    ItemBallView::ConfigureTexture();
    ShowMask();
}

void MaskBallView::ShowMask()
{
    maskRenderer->SetPicture(Type() == BallType::MaskOnBall ? MASK_ON_PICTURE : MASK_OFF_PICTURE);
}

void MaskBallView::HandleTransform()
{
    // A ball of neither mask type is left as it is.
    const bool isOn = Type() == BallType::MaskOnBall;
    if (!isOn && Type() != BallType::MaskOffBall)
        return;

    // The subtype is kept, so the ball has the same colour behind the mask.
    ChangeRecord(isOn ? BallType::MaskOffBall : BallType::MaskOnBall, Subtype());
    ShowMask();
    Pulse();
}

void MaskBallView::Pop(int score, DamageType damageType, Callback onFinishPopping)
{
    EnableCollider(false);
    Tweens::Fade(*itemSprite, 0, FADE_TIME);
    // Both fades take 0.2 s, so only this one needs to carry the pop.
    Tweens::Fade(*maskRenderer, 0, FADE_TIME).OnComplete([score, damageType, onFinishPopping, this] {
        ItemBallView::Pop(score, damageType, onFinishPopping);
    });
}

} // namespace Lumo
