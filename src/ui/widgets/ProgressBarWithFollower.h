#pragma once

#include "engine/scene/Component.h"

namespace Lumo
{

class Image;
class UiRect;

/// Keeps a rectangle at the end of a filled image: put it on the image's object.
class ProgressBarWithFollower : public Component
{
public:
    /// Anchored at the edge where the fill starts.
    Ref<UiRect> followerPoint;
    /// The object's own image, unless set.
    Ref<Image> progressBar;

    void OnUpdate() override;

private:
    float m_OldFillAmount = 0;
};

} // namespace Lumo
