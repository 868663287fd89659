/*
 * Fills in the ball count and returns the tween that plays the banner.
 */
#include "level/effects/GUIBonusBubbles.h"

#include "engine/render/WorldText.h"

namespace Lumo
{

Tween GUIBonusBubbles::Show(int bubbleAmount, Vec2 boxPosition)
{
    ballAmountText->SetText("+" + std::to_string(bubbleAmount));
    titleText->SetColor(WHITE);

    Object& self = Owner();
    self.SetLocalScale(0);
    // Full size at 0.5 s, at rest until 1.5 s, in the box at 2 s.
    return Sequence(self)
        .Insert(0, Tweens::Scale(self, 1, 0.5f).SetEase(Ease::OutBack))
        .Insert(1.5f, Tweens::Scale(self, 0, 0.5f))
        .Insert(1.5f, Tweens::Move(self, boxPosition, 0.5f))
        .Insert(1.5f, Tweens::Fade(*titleText, 0, 0.2f));
}

} // namespace Lumo
