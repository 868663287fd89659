#pragma once

#include <string>

namespace Lumo
{

/// The id of the coins, which the game treats apart from every other item.
inline constexpr auto COIN_ID = "coin";

/// So many of an item, by its id: "coin", "rainbow" and so on.
struct InventoryReward
{
    std::string id;
    int amount = 0;

    bool operator==(const InventoryReward&) const = default;
};

} // namespace Lumo
