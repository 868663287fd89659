#include "board/balls/ItemBallView.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

namespace Lumo
{
namespace
{

/// World units to either side of the centre.
constexpr float BOB_HEIGHT = 0.04f;
constexpr float BOB_TIME = 1;

} // namespace

void ItemBallView::ConfigureTexture()
{
    ShowRecordPictures();
    AnimateItemInBall();
}

void ItemBallView::ShowRecordPictures()
{
    ballSprite->SetPicture(Stats().texture);
    itemSprite->SetPicture(Stats().itemTexture);
}

void ItemBallView::AnimateItemInBall()
{
    const float height = BOB_HEIGHT / Size().y;
    itemSprite->Owner().SetLocalPosition({0, height});
    // Each starts at a time of its own, or the whole board would nod together.
    Tweens::LocalMoveY(itemSprite->Owner(), -height, BOB_TIME)
        .SetDelay(Random::Effects().Float(0, BOB_TIME))
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

} // namespace Lumo
