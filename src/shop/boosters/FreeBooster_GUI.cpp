/*
 * Slides the card in from its start position and back out to it, and tells the base screen when
 * each slide has ended.
 */
#include "shop/boosters/FreeBooster_GUI.h"

#include "engine/ui/UiRect.h"

namespace Lumo
{

void FreeBooster_GUI::OnAnimationIn()
{
    popupContent->SetAnchoredPosition(startPos);
    Slide(endPos, animInTime, animInEase).OnComplete([this] { OnAnimationInEnd(); });
}

void FreeBooster_GUI::OnAnimationOut()
{
    Slide(startPos, animOutTime, animOutEase).OnComplete([this] { OnAnimationOutEnd(); });
}

Tween FreeBooster_GUI::Slide(Vec2 to, float duration, Ease ease)
{
    // Stops a slide still running, or two would move the card at once.
    Tweens::Kill(popupContent->Owner());
    return Tweens::AnchoredMove(*popupContent, to, duration).SetEase(ease);
}

} // namespace Lumo
