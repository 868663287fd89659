/*
 * Watches the fill of an image and moves the follower along the fill's axis when it changes.
 */
#include "ui/widgets/ProgressBarWithFollower.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace Lumo
{

void ProgressBarWithFollower::OnUpdate()
{
    if (!progressBar)
        progressBar = Owner().Get<Image>();
    const std::optional<FillMethod> method = progressBar->GetFillMethod();
    const float fill = progressBar->FillAmount();
    // The old amount starts at 0, so a bar that begins empty leaves the follower where it was put
    // until the fill changes.
    if (!method || std::exchange(m_OldFillAmount, fill) == fill)
        return;

    const Vec2 filled = UiRect::Of(Owner()).Size() * fill;
    Vec2 position = followerPoint->AnchoredPosition();
    // Offsets point away from the starting edge: a width of 200 filled to 0.25 from the right
    // gives -50. The other coordinate is kept.
    if (method == FillMethod::FromLeft || method == FillMethod::FromRight)
        position.x = method == FillMethod::FromLeft ? filled.x : -filled.x;
    else if (method == FillMethod::FromBottom || method == FillMethod::FromTop)
        position.y = method == FillMethod::FromBottom ? filled.y : -filled.y;
    followerPoint->SetAnchoredPosition(position);
}

} // namespace Lumo
