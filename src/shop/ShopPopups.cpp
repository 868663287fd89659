/*
 * Opens the shop popups through the global UI's popup manager, which may be null, and then nothing
 * opens. The coin shop and the remove-ads popup first pass a shared connection check. The offer
 * skips that check and depends on finding its pack in the remote config instead.
 */
#include "shop/ShopPopups.h"

#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/InternetChecker.h"
#include "core/Logger.h"
#include "core/Utils.h"
#include "shop/coin_shop/GUIShopPopup.h"
#include "shop/offers/GUISpecialOfferPopup.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo
{
namespace
{

/// The scene's popups, if the store can be reached; if it cannot, the player is told.
ScreenManager* PopupsIfOnline()
{
    ScreenManager* popups = GlobalUIManager::Instance().PopupManager();
    // The checker answers when there is an instance of it; otherwise the utility function is asked
    // directly.
    const bool online =
        InternetChecker::instance ? InternetChecker::instance->InternetChecking() : Utils::CheckIfHasInternet();
    if (popups && !online)
        popups->AddPopup(Const::POPUP_NO_CONNECTION, PopupAction::FORCE);
    // This can be null even when online, so callers need only the one test on the pointer.
    return online ? popups : nullptr;
}

} // namespace

void OpenCoinShop(Callback completed)
{
    if (ScreenManager* popups = PopupsIfOnline())
    {
        // The popup gets its cards and its callback before it is queued to open.
        popups->GetScreenByName<GUIShopPopup>(Const::POPUP_IAP_SHOP).Configure(std::move(completed));
        popups->AddPopup(Const::POPUP_IAP_SHOP, PopupAction::FORCE);
    }
}

bool OpenOffer(const IAPScript& script, Callback onClosed)
{
    const IAPPack_Data* pack = RemoteConfigManager::Instance().IAPPacks().GetPackByRefId(script.name, script.refId);
    ScreenManager* popups = GlobalUIManager::Instance().PopupManager();
    if (!pack)
        Logger::e("No pack {} for the offer \"{}\"", script.refId, script.name);
    else if (popups)
        popups->Open<GUISpecialOfferPopup>(Const::POPUP_SPECIAL_SALE_OFF, script, *pack, std::move(onClosed));
    return pack && popups;
}

void OpenRemoveAds()
{
    if (ScreenManager* popups = PopupsIfOnline())
        popups->AddPopup(Const::POPUP_REMOVE_ADS);
}

} // namespace Lumo
