#pragma once

#include "config/RemoteAdsData.h"

#include <string_view>
#include <vector>

namespace Lumo
{

/// The ads rules. Where several match, the first governs; where none does, a getter gives none.
struct AdsConfigures
{
    std::vector<RemoteAdsData> configures;

    const RemoteAdsData* GetAdsDataByType(std::string_view type) const;
    const RemoteAdsData* GetAdsDataByScreen(std::string_view screen) const;
    const RemoteAdsData* GetBannerAdsData() const;
    const RemoteAdsData* GetInterstitialAdsData() const;
    const RemoteAdsData* GetVideoRewardedAdsData() const;
};

} // namespace Lumo
