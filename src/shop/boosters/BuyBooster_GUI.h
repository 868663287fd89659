#pragma once

#include "level/popups/GUIBuyingPopup.h"
#include "shop/boosters/BoosterConfigures.h"

namespace Lumo
{

class GUIBoosterItem;
class Label;
enum class InventoryItemType;

/// Sells packs of a booster that the player has run out of. One of a bought pack is used at once.
class BuyBooster_GUI : public GUIBuyingPopup
{
public:
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Image> descriptionImage;
    std::vector<Ref<GUIBoosterItem>> rows;

    /// Packs beyond the last row are left out.
    void Configure(InventoryItemType boosterType, const std::vector<BoosterItem>& packs);

    void HandlePressedBuy(const BoosterItem& pack);
    void Close() override;

private:
    InventoryItemType m_BoosterType{};
};

} // namespace Lumo
