#pragma once

#include "core/BaseBehaviour.h"
#include "inventory/InventoryReward.h"

#include <functional>
#include <vector>

namespace Lumo
{

class Button;
class Image;
class Label;

/// A product, and what buying it grants.
struct CoinItem
{
    std::string productId;
    std::vector<InventoryReward> rewardedItems;
};

/// A row that sells one product, and leaves the granting to its listener.
class GUICoinItem : public BaseBehaviour
{
public:
    using BuyingAnswer = std::function<void(bool success, const std::vector<InventoryReward>& rewards)>;

    Ref<Image> icon;
    Ref<Label> descriptionText;
    Ref<Button> buyButton;

    void Configure(const CoinItem& item, std::string_view picture, std::string_view description, std::string_view price,
                   BuyingAnswer onBuying, bool isConsumableType);
};

GUICoinItem& BuildCoinItem(Object& parent, Vec2 at);

} // namespace Lumo
