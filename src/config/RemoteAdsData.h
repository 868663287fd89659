#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Lumo
{

/// Where one kind of advertisement is shown, and which networks are asked for it.
struct RemoteAdsData
{
    /// "banner", "interstitial" or "rewarded".
    std::string type;
    std::vector<int> ignoreLevels;
    std::vector<std::string> screens;
    /// Most preferred first.
    std::vector<std::string> networkPriority;
    /// Rounds through the networks before a request gives up.
    int loopLimit = 0;

    bool CheckIfCanShowAdsAtLevel(int level) const { return std::ranges::count(ignoreLevels, level) == 0; }
};

} // namespace Lumo
