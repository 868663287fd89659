/*
 * Opens the question at each showing and holds the chosen answer back until the popup has slid
 * out.
 */
#include "level/popups/GUIChoicePopup.h"

#include "ads/RewardedVideo.h"

namespace Lumo
{

void GUIChoicePopup::OnShow()
{
    GUIBasePopup::OnShow();
    m_Open = true;
}

void GUIChoicePopup::OnAnimationOutEnd()
{
    GUIBasePopup::OnAnimationOutEnd();
    // Emptied as it is taken, so a later slide-out cannot give the same answer again.
    Invoke(std::exchange(m_Answer, {}));
}

void GUIChoicePopup::WatchVideo(std::string_view screen, Callback onWatched)
{
    if (!m_Open)
        return;
    RewardedVideo::Show(screen, *this, [onWatched = std::move(onWatched)](bool watched) {
        if (watched)
            onWatched();
    });
}

} // namespace Lumo
