#pragma once

#include <string>

namespace Lumo
{

/// So many of an item, by its id: "coin", "rainbow" and so on.
struct InventoryReward
{
    std::string id;
    int amount = 0;

    bool operator==(const InventoryReward&) const = default;
};

} // namespace Lumo
