#pragma once

#include "core/BaseBehaviour.h"
#include "inventory/Inventory.h"
#include "level/hud/BoosterState.h"

#include <array>

namespace Lumo
{

class GUIBooster;
class LevelData;

/// The bar of booster buttons at the bottom of a level.
class GUIBoosterBar : public BaseBehaviour
{
public:
    /// From left to right, and in the order of a level's flags.
    static constexpr std::array BOOSTERS{InventoryItemType::ExtendAim, InventoryItemType::TripleSwap,
                                         InventoryItemType::Rainbow, InventoryItemType::Giraffe};

    Ref<Object> container;
    std::array<Ref<GUIBooster>, BOOSTERS.size()> buttons;

    /// Shows the buttons that the level allows, and the bar only if there is one.
    void Configure(const LevelData& level);
    void HandleEndTurn();

    void Press(InventoryItemType type);
    /// Shows a booster's new stock and state.
    void UseBooster(InventoryItemType type, BoosterState state);
    bool IsFreeUsage(InventoryItemType type) const;
    void ConfigureFreeUsageBooster(InventoryItemType type, bool isFree);

    /// The first button stands in for an item that has none.
    GUIBooster& GetGUIBoosterByType(InventoryItemType type) const;
    Object& GetGUIBoosterTransByType(InventoryItemType type) const;

    void RefreshAmounts();
};

} // namespace Lumo
