/*
 * Carries out what the buttons of the map's settings ask for, and fills the two update popups.
 * Texts, links and rewards come from the configuration at the time they are needed, so nothing is
 * copied into the popups beforehand. Credits and ad removal go through the popup queue, while a
 * restore answers later with a forced notice.
 */
#include "map/hud/MapPopups.h"

#include "config/PolicyConfigures.h"
#include "config/RemoteConfigManager.h"
#include "config/UpdateVersionConfigures.h"
#include "core/Const.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "engine/platform/Application.h"
#include "engine/resources/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/widgets/RewardRows.h"
#include "map/ScenePopups.h"
#include "map/hud/MapGUIManager.h"
#include "services/Services.h"
#include "shop/InAppManager.h"
#include "ui/popups/NoticePopups.h"

namespace Lumo
{
namespace Map
{
namespace
{

void OpenIfSet(const std::string& address)
{
    // A link that is not configured makes its button do nothing.
    if (!address.empty())
        Application::OpenUrl(address);
}

} // namespace

void GUISettingPopup::Configure()
{
    removeAdsObject->SetActive(!PlayerPrefUtils::GetBool(PlayerPrefConsts::PLAYER_REMOVED_ADS));
    switches.Show();
}

void GUISettingPopup::OpenCredit()
{
    // The next popup is queued first and the settings then hide to make way for it. RemoveAds does
    // the same.
    ScenePopups().AddPopup(Const::POPUP_CREDIT);
    Hide();
}

void GUISettingPopup::RemoveAds()
{
    ScenePopups().AddPopup(Const::POPUP_REMOVE_ADS);
    Hide();
}

void GUISettingPopup::OpenTOS()
{
    OpenIfSet(RemoteConfigManager::Instance().Policy().policyLink);
}
void GUISettingPopup::OpenSupport()
{
    OpenIfSet(Services::Setup()["links"]["support"].Text());
}
void GUISettingPopup::RestoreIAP()
{
    using Result = InAppManager::RestoreResult;
    InAppManager::Instance().RestorePurchases(Guarded(*this, [](Result result) {
        // The result arrives through a callback. Anything other than Restored or NothingToRestore
        // is told as a store that cannot be reached.
        const char* message = result == Result::Restored ? "Your purchases are back!"
                              : result == Result::NothingToRestore
                                  ? "There are no purchases to restore."
                                  : "The store cannot be reached. Please try again later.";
        // Over the settings, which come back when it closes.
        ScenePopups().GetScreenByName<GUINoticePopup>(RESTORE_NOTICE).SetMessage(message);
        // Comes after the message is set, so the notice does not open with an earlier text.
        ScenePopups().AddPopup(RESTORE_NOTICE, PopupAction::FORCE);
    }));
}

void GUISettingPopup::BackToHome()
{
    MapGUIManager::HandleOnPressedBack();
}

} // namespace Map

void GUIUpdatePopup::OnShow()
{
    messageText->SetText(RemoteConfigManager::Instance().UpdateVersion().messageBeforeUpdating);
}

void GUIUpdatePopup::PressedUpdate()
{
    PlayerPrefUtils::SetBool(PlayerPrefConsts::SAVE_WAITING_FOR_UPDATING_VERSION, true);
    PlayerPrefUtils::Save();
}

void GUIUpdateRewardsPopup::OnShow()
{
    const UpdateVersionConfigures& update = RemoteConfigManager::Instance().UpdateVersion();
    messageText->SetText(update.messageAfterUpdating);
    RewardRows::Show(*rewardsContainer, update.rewards, "x");
    // Grants nothing; it only lets the counter catch up with the coins the player already has.
    MapGUIManager::UpdateGold();
}

} // namespace Lumo
