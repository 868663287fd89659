#pragma once

#include "ui/screens/GUIBasePopup.h"

#include <string_view>

namespace Lumo
{

class Label;
class Skeleton;

/// Teaches one thing by a line of text and a looping demonstration.
class GUITutorial : public GUIBasePopup
{
public:
    Ref<Label> descriptionText;
    Ref<Skeleton> skeletonAnimation;

    void Configure(std::string_view rig, std::string_view animationName, std::string_view title,
                   Callback onAnimationOutEnd, float shadowOpacity);

    void OnAnimationOutEnd() override;

private:
    Callback m_OnClosed;
};

} // namespace Lumo
