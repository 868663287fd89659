/*
 * Adds the slide, the shadow fade, the sounds and the reported screen name to the states of
 * `BaseScreen`. Each animation hook starts the tweens, and the completion of the slide calls the
 * matching end method, which passes on to the base. The frame rate is raised for the slide and set
 * again when it ends.
 */
#include "ui/screens/GUIBasePopup.h"

#include "core/Const.h"
#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "core/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/GUIRewardCollector.h"
#include "ui/screens/PopupAnimationConfigures.h"
#include "ui/screens/ScreenManager.h"

#include <fmt/core.h>

namespace Lumo
{
namespace
{

constexpr int SMOOTH_FRAME_RATE = 60;
constexpr int RESTING_FRAME_RATE = 30;

void ReportOpening(std::string_view popup)
{
    // A popup that is not in this table leaves the reported name as it was.
    constexpr std::pair<std::string_view, std::string_view> SCREEN_NAMES[] = {
        {Const::POPUP_LEVEL_SELECT, "select_level"}, {Const::POPUP_WIN, "complete"}, {Const::POPUP_LOSE, "lose"}};
    for (const auto& [name, screen] : SCREEN_NAMES)
        if (name == popup)
            DataManager::SetCurrentScreenName(screen);
}

void ReportClosing(std::string_view scene)
{
    // On closing, the name goes back to that of the scene: with 12 as the last played level, the
    // gameplay scene reports "ingame_12". Other scenes change nothing.
    if (scene == SceneNames::HOME)
        DataManager::SetCurrentScreenName("home");
    else if (scene == SceneNames::MAP)
        DataManager::SetCurrentScreenName("map");
    else if (scene == SceneNames::GAME_PLAY)
        DataManager::SetCurrentScreenName(fmt::format("ingame_{}", DataManager::LastPlayedLevel));
}

void HideCounters()
{
    if (!GlobalUIManager::InstanceExists())
        return;
    if (GUIRewardCollector* collector = GlobalUIManager::Instance().rewardCollector)
    {
        collector->HideCoinGroup();
        collector->HideLiveGroup();
    }
}

} // namespace

void GUIBasePopup::Hide()
{
    if (Manager())
        Manager()->Hide();
}

void GUIBasePopup::OnAnimationIn()
{
    const auto& configures = PopupAnimationConfigures::Shipped();
    Time::SetTargetFrameRate(SMOOTH_FRAME_RATE);
    SoundManager::Instance().PlayPopupIn();

    // A slide-out that is still running would fight the new slide for the position, and its
    // completion would deactivate the popup that is just opening.
    StopAnimation();
    popupContent->SetAnchoredPosition(configures.startPos);
    m_Slide = Tweens::AnchoredMove(*popupContent, configures.endPos, configures.animInTime)
                  .SetEase(configures.animInEase)
                  .OnComplete([this] { OnAnimationInEnd(); });

    if (!backgroundShadow)
        backgroundShadow = Owner().Get<Image>();
    if (backgroundShadow)
    {
        // Read once, before the alpha is set to 0. A later showing would find the 0 left by the
        // fade-out and take it for the normal opacity. A value from `SetShadowOpacity` is already
        // present here and wins.
        if (!m_NormalShadowAlpha)
            m_NormalShadowAlpha = backgroundShadow->Alpha();
        backgroundShadow->SetAlpha(0);
        m_Fade = Tweens::Fade(*backgroundShadow, *m_NormalShadowAlpha, configures.animInTime);
    }
    ReportOpening(Owner().Name());
}

void GUIBasePopup::OnAnimationInEnd()
{
    BaseScreen::OnAnimationInEnd();
    Time::SetTargetFrameRate(RESTING_FRAME_RATE);
}

void GUIBasePopup::OnAnimationOut()
{
    const auto& configures = PopupAnimationConfigures::Shipped();
    Time::SetTargetFrameRate(SMOOTH_FRAME_RATE);
    SoundManager::Instance().PlayPopupOut();

    StopAnimation();
    m_Slide = Tweens::AnchoredMove(*popupContent, configures.startPos, configures.animOutTime)
                  .SetEase(configures.animOutEase)
                  .OnComplete([this] { OnAnimationOutEnd(); });
    if (backgroundShadow)
        m_Fade = Tweens::Fade(*backgroundShadow, 0, configures.animOutTime);

    // In the gameplay scene, the coin and life counters go away along with the popup.
    if (Scenes::ActiveName() == SceneNames::GAME_PLAY)
        HideCounters();
    ReportClosing(Scenes::ActiveName());
}

void GUIBasePopup::OnAnimationOutEnd()
{
    // Only the home scene drops to 30 after a popup closes; elsewhere 60 stays. The base call
    // comes last because it runs the listeners and the queue's hook, and destroys a copy.
    Time::SetTargetFrameRate(Scenes::ActiveName() == SceneNames::HOME ? RESTING_FRAME_RATE : SMOOTH_FRAME_RATE);
    BaseScreen::OnAnimationOutEnd();
}

void GUIBasePopup::PutAway()
{
    // A tween left running would later call an end method, and with it the callbacks that putting
    // away must not cause.
    StopAnimation();
    BaseScreen::PutAway();
}

void GUIBasePopup::StopAnimation()
{
    m_Slide.Kill();
    m_Fade.Kill();
}

} // namespace Lumo
