/*
 * Fills a row that sells one product, and starts the purchase when its button is pressed. The
 * listener is told the outcome and, on success, the rewards listed with the product; the row
 * itself grants nothing. The row's widgets must be set, as the builder at the end does, before it
 * is configured.
 */
#include "shop/coin_shop/GUICoinItem.h"

#include "shop/InAppManager.h"
#include "ui/kit/Kit.h"

namespace Lumo
{

void GUICoinItem::Configure(const CoinItem& item, std::string_view picture, std::string_view description,
                            std::string_view price, BuyingAnswer onBuying, bool isConsumableType)
{
    icon->SetPicture(picture);
    descriptionText->SetText(description);
    buyButton->label->SetText(price);
    // The row may be configured again; with the old listener left on, one press would start two
    // purchases.
    buyButton->onClick.Unsubscribe(*this);
    // Without a price the button is left with no listener from this row, so a press buys nothing.
    if (price.empty())
        return;

    // The rewards that the manager reports are ignored in favour of the item's own list, and a
    // failure passes an empty one. The item and the listener are copied, since the answer comes
    // after this call has returned.
    const auto answer =
        Guarded(*this, [item, onBuying](bool success, const std::string&, const std::vector<InventoryReward>&) {
            Invoke(onBuying, success, success ? item.rewardedItems : std::vector<InventoryReward>{});
        });
    const auto buy = isConsumableType ? &InAppManager::BuyConsumable : &InAppManager::BuyNonConsumable;
    // Captures by value, because the item is a reference that may be gone by the time of the
    // press.
    buyButton->onClick.Subscribe(*this, [=] { (InAppManager::Instance().*buy)(item.productId, answer, {}); });
}

GUICoinItem& BuildCoinItem(Object& parent, Vec2 at)
{
    Object& card = Kit::Panel(parent, "ui/card", at, {800, 180}).Owner();
    auto& item = card.Add<GUICoinItem>();
    item.icon = Kit::Icon(card, "", {-295, 0}, 140);
    item.descriptionText = Kit::Body(card, "", {-50, 0}, {320, 140}, 46);
    item.buyButton = Kit::TextButton(card, Kit::Tone::Green, "Price", {250, 0}, {250, 120});
    return item;
}

} // namespace Lumo
