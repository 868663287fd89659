#pragma once

#include "engine/tween/Tween.h"
#include "ui/screens/BaseScreen.h"

namespace Lumo
{

class UiRect;

/// A card that announces a free booster, sliding in and out.
class FreeBooster_GUI : public BaseScreen
{
public:
    Ref<UiRect> popupContent;
    Vec2 startPos{0, 1600};
    Vec2 endPos{0, 0};
    Ease animInEase = Ease::OutBack;
    Ease animOutEase = Ease::InBack;
    float animInTime = 0.5f;
    float animOutTime = 0.3f;

    void OnAnimationIn() override;
    void OnAnimationOut() override;

private:
    Tween Slide(Vec2 to, float duration, Ease ease);
};

} // namespace Lumo
