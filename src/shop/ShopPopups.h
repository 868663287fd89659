#pragma once

#include "engine/core/Callback.h"

// How the rest of the game builds and opens the popups that sell for money.
namespace Lumo
{

class Object;
struct IAPScript;

/// Forces "IAP Shop Popup" open or, when offline, "No Connection Popup". `completed` runs after each purchase, failed
/// or not, and whenever the shop has slid out.
void OpenCoinShop(Callback completed = {});
/// Queues "Popup_SpecialSaleOff" with the script's pack. False, and nothing opens, if there is no such pack.
bool OpenOffer(const IAPScript& script, Callback onClosed = {});
/// Queues "Popup_RemoveAds" or, when offline, forces "No Connection Popup".
void OpenRemoveAds();

/// The coin shop and its two result popups, which the overlay lends.
void BuildCoinShopPopups(Object& parent);
/// "Popup_SpecialSaleOff", which the overlay lends.
void BuildSpecialOfferPopup(Object& parent);
/// "Popup_RemoveAds"
void BuildRemoveAdsPopup(Object& parent);
/// "Popup_DailyRewards"
void BuildDailyRewardsPopup(Object& parent);

} // namespace Lumo
