#pragma once

#include "events/EventRewardData.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

/// What a targeted offer sells.
struct IAPPack_Data
{
    /// The kind of script that offers it.
    std::string packType;
    int refId = 0;
    std::string title;
    std::string banner;
    std::string description;
    std::string productId;
    std::string productType;
    int price = 0;
    std::vector<EventRewardData> rewards;
    /// Granted with the rewards, but not shown.
    std::vector<EventRewardData> bonus;
};

/// The offer packs by kind.
struct IAPPackConfigures
{
    std::map<std::string, std::vector<IAPPack_Data>, std::less<>> configures;

    /// Throws for a broken document, keeping the packs before the fault.
    void ParseRemoteData(std::string_view text);
    const IAPPack_Data* GetPackByRefId(std::string_view kind, int refId) const;
};

} // namespace Lumo
