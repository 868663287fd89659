#pragma once

#include <string>

namespace Lumo
{

/// An amount of something that an event or an offer gives.
struct EventRewardData
{
    /// "coin", or the id of a booster.
    std::string name;
    int amount = 0;

    bool operator==(const EventRewardData&) const = default;
};

} // namespace Lumo
