/*
 * Keeps item counts in the player preferences, with one table that ties an item's type to its id
 * and its stored key. AddItem and UseItem read the count through GetAmount, work out the new one
 * and pass it to Store, which writes and saves it at once. The class holds no count of its own, so
 * the setting is the only truth.
 */
#include "inventory/Inventory.h"

#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/Utils.h"
#include "events/EventRewardData.h"

#include <algorithm>

namespace Lumo
{
namespace
{

struct Item
{
    InventoryItemType type;
    std::string_view id;
    std::string_view storedKey;
};

constexpr Item ITEMS[] = {
    {InventoryItemType::Coin, COIN_ID, PlayerPrefConsts::SAVE_TOTAL_GOLD},
    {InventoryItemType::ExtendAim, "extend_aim", PlayerPrefConsts::PREFS_BOOSTER_LONG_AIM_AMOUNT},
    {InventoryItemType::Rainbow, "rainbow", PlayerPrefConsts::PREFS_BOOSTER_RAINBOW_AMOUNT},
    {InventoryItemType::TripleSwap, "swap_3", PlayerPrefConsts::PREFS_BOOSTER_SWAP_3_BALLS_AMOUNT},
    {InventoryItemType::TripleAim, "triple_aim"},
    {InventoryItemType::Fire, "fire"},
    {InventoryItemType::Rocket, "firecracker"},
    {InventoryItemType::Lightning, "lightning"},
    {InventoryItemType::Giraffe, "giraffe", PlayerPrefConsts::PREFS_BOOSTER_GIRAFFE_AMOUNT},
};

Item ItemOf(InventoryItemType type)
{
    const auto found = std::ranges::find(ITEMS, type, &Item::type);
    // A type that is not in the table gets an empty id and key, so it reads as 0 and is not
    // stored.
    return found == std::end(ITEMS) ? Item{type} : *found;
}

void Store(InventoryItemType item, int count)
{
    const std::string_view key = ItemOf(item).storedKey;
    if (key.empty())
        return;
    PlayerPrefUtils::SetInt(key, count);
    PlayerPrefUtils::Save();
}

} // namespace

int Inventory::GetAmount(InventoryItemType item) const
{
    const std::string_view key = ItemOf(item).storedKey;
    // A count that some other hand stored below zero is none, and is not owed back out of what comes in.
    return key.empty() ? 0 : std::max(PlayerPrefUtils::GetInt(key), 0);
}

void Inventory::AddItem(InventoryItemType item, int amount)
{
    // Holding 3 and adding -5 gives -2, which is stored as 0.
    Store(item, std::max(Utils::SaturatingAdd(GetAmount(item), amount), 0));
}

void Inventory::UseItem(InventoryItemType item, int amount)
{
    const int held = GetAmount(item);
    // Holding 5, using 2 leaves 3 and using 5 or more leaves 0. A negative amount takes nothing,
    // so this cannot add items.
    Store(item, held > amount ? held - std::max(amount, 0) : 0);
}

void Inventory::AddItems(const std::vector<InventoryReward>& rewards)
{
    for (const InventoryReward& reward : rewards)
        AddItem(GetTypeById(reward.id), reward.amount);
}

void Inventory::AddItems(const std::vector<EventRewardData>& rewards)
{
    for (const EventRewardData& reward : rewards)
        AddItem(GetTypeById(reward.name), reward.amount);
}

InventoryItemType Inventory::GetTypeById(std::string_view id)
{
    const auto found = std::ranges::find(ITEMS, id, &Item::id);
    return found == std::end(ITEMS) ? InventoryItemType::Coin : found->type;
}

std::string Inventory::GetItemId(InventoryItemType type)
{
    return std::string(ItemOf(type).id);
}

std::string Inventory::GetKeyByType(InventoryItemType type)
{
    return std::string(ItemOf(type).storedKey);
}

} // namespace Lumo
