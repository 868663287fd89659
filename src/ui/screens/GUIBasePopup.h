#pragma once

#include "engine/tween/Tween.h"
#include "ui/screens/BaseScreen.h"

namespace Lumo
{

class Image;
class UiRect;

/// Base of every popup: its content slides in from above while a shadow fades in behind it. `Kit::Popup` builds one.
class GUIBasePopup : public BaseScreen
{
public:
    Ref<UiRect> popupContent;
    /// The image on the popup's own object, unless set. Its opacity as built is the one that it fades to.
    Ref<Image> backgroundShadow;

    /// What the close button and the back key do; by default, `Hide`.
    virtual void Close() { Hide(); }

    void OnAnimationIn() override;
    void OnAnimationInEnd() override;
    void OnAnimationOut() override;
    void OnAnimationOutEnd() override;
    void PutAway() override;

protected:
    /// Asks the popup's manager to hide the current popup.
    void Hide();
    /// From the next showing on.
    void SetShadowOpacity(float opacity) { m_NormalShadowAlpha = opacity; }

private:
    void StopAnimation();

    std::optional<float> m_NormalShadowAlpha;
    Tween m_Slide;
    Tween m_Fade;
};

} // namespace Lumo
