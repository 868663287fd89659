/*
 * Looks up the ads rule for an ad type or a screen by walking the list from its start, so the
 * order of the rules matters.
 */
#include "ads/AdsConfigures.h"

#include "config/Lookup.h"
#include "core/Const.h"

namespace Lumo
{

const RemoteAdsData* AdsConfigures::GetAdsDataByType(std::string_view type) const
{
    return FindBy(configures, &RemoteAdsData::type, type);
}

const RemoteAdsData* AdsConfigures::GetAdsDataByScreen(std::string_view screen) const
{
    // The result points into `configures`, so it must not be kept beyond a change to that list.
    for (const RemoteAdsData& rule : configures)
        if (std::ranges::count(rule.screens, screen) > 0)
            return &rule;
    return nullptr;
}

const RemoteAdsData* AdsConfigures::GetBannerAdsData() const
{
    return GetAdsDataByType(Const::ADS_BANNER_TYPE);
}

const RemoteAdsData* AdsConfigures::GetInterstitialAdsData() const
{
    return GetAdsDataByType(Const::ADS_INTERSTITIAL_TYPE);
}

const RemoteAdsData* AdsConfigures::GetVideoRewardedAdsData() const
{
    return GetAdsDataByType(Const::ADS_VIDEO_REWARDED_TYPE);
}

} // namespace Lumo
