#pragma once

#include "core/Singleton.h"
#include "inventory/InventoryReward.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

struct EventRewardData;

enum class InventoryItemType
{
    Coin,
    ExtendAim,
    Rainbow,
    TripleSwap,
    TripleAim,
    Fire,
    Rocket,
    Lightning,
    Giraffe
};

/// The player's coins and boosters. The counts are stored settings, saved with every change.
/// Triple aim, fire, rocket and lightning are never held: their count is always 0.
class Inventory : public PersistentSingleton<Inventory>
{
public:
    /// Never below 0, whatever is stored.
    int GetAmount(InventoryItemType item) const;
    /// The amount may be negative; the count stops at 0.
    void AddItem(InventoryItemType item, int amount);
    /// Never takes the count below 0.
    void UseItem(InventoryItemType item, int amount = 1);
    void AddItems(const std::vector<InventoryReward>& rewards);
    void AddItems(const std::vector<EventRewardData>& rewards);

    /// An unknown id counts as coins.
    static InventoryItemType GetTypeById(std::string_view id);
    static std::string GetItemId(InventoryItemType type);
    /// Empty for an item that is never held.
    static std::string GetKeyByType(InventoryItemType type);
};

} // namespace Lumo
