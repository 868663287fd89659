/*
 * Fills in a tag and starts its fades.
 */
#include "level/popups/GUILostProgressTag.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Lumo
{

void GUILostProgressTag::Configure(Picture icon, std::string_view name, std::optional<int> amount)
{
    targetIconImage->SetPicture(icon);
    targetNameText->SetText(name);
    // An amount of 0 still reads "x0"; only a missing one leaves the text blank.
    targetAmountText->SetText(amount ? "x" + std::to_string(*amount) : "");
}

Tween GUILostProgressTag::Fade(float fromAlpha, float toAlpha, float duration)
{
    // The tween is given only its end value, so the start must be set first.
    canvasGroup->SetAlpha(fromAlpha);
    return Tweens::Fade(*canvasGroup, toAlpha, duration);
}

} // namespace Lumo
