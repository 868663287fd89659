/*
 * A picture, a name and an optional amount that fade together through one canvas group.
 */
#pragma once

#include "core/BaseBehaviour.h"
#include "engine/render/Picture.h"
#include "engine/tween/Tween.h"

namespace Lumo
{

class CanvasGroup;
class Image;
class Label;

/// One thing that quitting would cost.
class GUILostProgressTag : public BaseBehaviour
{
public:
    Ref<Image> targetIconImage;
    Ref<Label> targetNameText;
    Ref<Label> targetAmountText;
    Ref<CanvasGroup> canvasGroup;

    void Configure(Picture icon, std::string_view name, std::optional<int> amount);
    // The alpha jumps to `fromAlpha` at once; the returned tween leads it to `toAlpha`.
    Tween Fade(float fromAlpha, float toAlpha, float duration);
};

} // namespace Lumo
