#pragma once

#include "inventory/InventoryReward.h"
#include "shop/PaidPurchases.h"

#include <span>
#include <string_view>

namespace Lumo
{
struct IAPScript;
}

/// What the shop's popups do alike with the things that they have sold.
namespace Lumo::Goods
{

inline constexpr std::string_view NO_ADS = "noads";
inline constexpr std::string_view UNLIMITED_LIVES = "unlimited_live_duration";

/// For good; rewarded videos stay.
void RemoveAds();

/// "noads" to the switch, everything else to the inventory.
void Grant(std::span<const InventoryReward> rewards);
/// What the product sells, for a purchase that no popup is waiting for: one that was approved late, or paid for in a
/// run that ended before it was granted. Not yet for a bank or a tree whose event runs and has no package yet; never,
/// with a log line, for one whose event does not run, or for a product that nothing is for sale as.
PaidPurchases::Outcome Deliver(std::string_view productId);
/// A sale-off offer is over once its pack is bought, whether its popup or `Deliver` grants it.
void EndSaleOff(const IAPScript& script);

/// Sends "iap".
void ReportPurchase(std::string_view type, std::string_view productId, std::string_view screen,
                    std::span<const InventoryReward> rewards);

/// Comma lists, as analytics wants them.
std::string JoinIds(std::span<const InventoryReward> rewards);
std::string JoinAmounts(std::span<const InventoryReward> rewards);

} // namespace Lumo::Goods
