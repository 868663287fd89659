#pragma once

#include "engine/resources/Json.h"
#include "inventory/InventoryReward.h"
#include "shop/PaidPurchases.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{
struct IAPScript;
}

/// What the shop sells, and the one place where a purchase's goods are given.
namespace Lumo::Goods
{

inline constexpr std::string_view NO_ADS = "noads";
inline constexpr std::string_view UNLIMITED_LIVES = "unlimited_live_duration";

/// What a buyer sells, where its product alone may not say: one product can break the bank and renew the tree alike.
struct Sale
{
    enum class Kind
    {
        /// Whatever the product is for sale as.
        ByProduct,
        /// A deal of the coin shop.
        Deal,
        /// An offer pack.
        Pack,
        Bank,
        Tree,
        /// An event that starts before its level.
        EarlyEvent
    };
    Kind kind = Kind::ByProduct;
    /// The pack's.
    std::string packKind;
    int refId = 0;
};

/// What one purchase gave.
struct Delivery
{
    PaidPurchases::Outcome outcome = PaidPurchases::Outcome::Never;
    /// For its popup to show.
    std::vector<InventoryReward> given;
};

/// For good; rewarded videos stay.
void RemoveAds();

/// "noads" to the switch, the inventory's items to the inventory; anything else is only shown.
void Grant(std::span<const InventoryReward> rewards);

/// What the goods of a purchase are, written with it when the game learns of it: what is sold, and what may be gone by
/// the time that they are given, as the coins in a bank, or the package that a tree would renew.
Json Hold(std::string_view productId, const Sale& sale = {});
/// Gives the goods of a purchase, of any product, as `Hold` wrote them down; a record without them goes by the product.
/// Not yet for a tree that has no package; never, with a log line, for a product that nothing is for sale as.
Delivery Deliver(std::string_view productId, const Json& held = {});
/// A sale-off offer is over once its pack is bought.
void EndSaleOff(const IAPScript& script);

/// Sends "iap".
void ReportPurchase(std::string_view type, std::string_view productId, std::string_view screen,
                    std::span<const InventoryReward> rewards);

/// Comma lists, as analytics wants them.
std::string JoinIds(std::span<const InventoryReward> rewards);
std::string JoinAmounts(std::span<const InventoryReward> rewards);

} // namespace Lumo::Goods
