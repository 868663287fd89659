#pragma once

#include "board/balls/BaseBallView.h"

namespace Lumo
{

/// A ball with an emblem afloat in it: the record's item picture, which bobs for as long as the ball lives.
class ItemBallView : public BaseBallView
{
public:
    Ref<Sprite> itemSprite;

protected:
    void ConfigureTexture() override;
    /// The giraffe pops too many at once for their points to be read.
    bool ShowsScore(DamageType damageType) const override { return damageType != DamageType::GIRAFFE_POP; }

    void ShowRecordPictures();

private:
    void AnimateItemInBall();
};

} // namespace Lumo
