#pragma once

#include "ui/screens/GUIBasePopup.h"
#include "ui/widgets/SoundSwitches.h"

#include <string>

// The popups that belong to the map itself.
namespace Lumo
{

class GUIRewardList;
class Label;

namespace Map
{

/// The map's settings: sound and music, credits, the game's links, restoring purchases, removing the ads and the way
/// home.
class GUISettingPopup : public GUIBasePopup
{
public:
    Ref<Object> removeAdsObject;
    SoundSwitches switches;

    void Configure();
    void OnSoundPressed() { switches.SwitchSound(); }
    void OnMusicPressed() { switches.SwitchMusic(); }
    void OpenCredit();
    void RemoveAds();
    void OpenTOS();
    void OpenSupport();
    void RestoreIAP();
    void BackToHome();
};

/// The notice of what restoring the purchases came to.
inline constexpr auto RESTORE_NOTICE = "Popup_RestorePurchases";

} // namespace Map

/// Says that there is a newer version of the game.
class GUIUpdatePopup : public GUIBasePopup
{
public:
    Ref<Label> messageText;

    /// Notes that the player means to update, so that the new version can thank them.
    void PressedUpdate();

    void OnShow() override;
};

/// Shows the thanks for updating, which the map has granted already.
class GUIUpdateRewardsPopup : public GUIBasePopup
{
public:
    Ref<Label> messageText;
    Ref<GUIRewardList> rewardsContainer;

    void OnShow() override;
};

} // namespace Lumo
