/*
 * Sets up a lesson's text, shade and looping animation, and tells the caller when it has slid out.
 */
#include "level/popups/GUITutorial.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Lumo
{

void GUITutorial::Configure(std::string_view rig, std::string_view animationName, std::string_view title,
                            Callback onAnimationOutEnd, float shadowOpacity)
{
    m_OnClosed = std::move(onAnimationOutEnd);
    descriptionText->SetText(title);
    SetShadowOpacity(shadowOpacity);
    // The animation is looked up by name in a rig, so the rig is set first.
    skeletonAnimation->SetRig(rig);
    skeletonAnimation->Loop(animationName);
}

void GUITutorial::OnAnimationOutEnd()
{
    Invoke(m_OnClosed);
    GUIBasePopup::OnAnimationOutEnd();
}

} // namespace Lumo
