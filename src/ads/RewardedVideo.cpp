/*
 * Lets a popup check for a rewarded video and start it through the mediation, refusing while
 * another video is showing.
 */
#include "ads/RewardedVideo.h"

#include "ads/AdsConfigures.h"
#include "ads/AdsManager_All.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"

namespace Lumo::RewardedVideo
{

bool IsReady(std::string_view screen)
{
    const AdsManager_All* ads = AdsManager_All::instance;
    if (!ads || ads->IsShowingVideo() || !ads->IsAdsLoadedByScreen(screen))
        return false;
    // The rules could give the screen another type of ad, which would never answer.
    const RemoteAdsData* rule = RemoteConfigManager::Instance().AdsConfigures().GetAdsDataByScreen(screen);
    // The rule cannot be null here, since a screen without one has already failed the check for a
    // loaded ad.
    return rule->type == Const::ADS_VIDEO_REWARDED_TYPE;
}

bool Show(std::string_view screen, const Tracked& owner, std::function<void(bool watched)> onResult)
{
    if (!IsReady(screen))
        return false;
    AdsManager_All::instance->ShowAdsByScreen(screen);
    // Subscribing after the start misses nothing, because results are raised only from the
    // mediation's `OnUpdate`.
    AdsManager_All::instance->onWatchVideoReward.SubscribeOnce(owner, std::move(onResult));
    return true;
}

} // namespace Lumo::RewardedVideo
