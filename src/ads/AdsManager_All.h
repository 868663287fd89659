#pragma once

#include "ads/AdsConsts.h"
#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Lumo
{

class AdAdapter;
class AsterManager;
class BirchManager;
class CedarAds;
struct RemoteAdsData;

/// The advertising mediation: keeps an interstitial and a rewarded video loaded from three networks, and shows them on
/// the ad screens that the ads rules allow. It lives for the whole run. Popups go through `RewardedVideo`.
class AdsManager_All : public BaseBehaviour
{
public:
    using LoadAnswer = std::function<void(bool loaded)>;

    /// None until the home scene has opened.
    static inline Ref<AdsManager_All> instance;
    /// Adds the mediation and its three adapters to an object of their own.
    static AdsManager_All& AddTo(Object& object);

    /// Once for each rewarded video shown: whether it was watched to its end.
    Event<bool> onWatchVideoReward;
    Event<> onClosedInterstitial;

    /// Starts the networks and asks for the first ads. The remote configuration must be ready.
    void Initialize();

    bool IsAdsLoadedByScreen(std::string_view screen) const;
    /// False, having done nothing, when no ad is ready for the screen.
    bool ShowAdsByScreen(std::string_view screen);
    bool IsShowingVideo() const { return m_showingVideoReward; }
    void ShowBanner();
    void HideBanner();

    /// Asks the networks in the rule's order until one has an ad. There is no answer when the rules forbid the type, or
    /// when a request for it is already running.
    void RequestAdsByPriority(std::string_view type, LoadAnswer onLoadedAds = {});
    void RequestAds(std::string_view type, std::string_view network, LoadAnswer onLoadedAds);

    // What the adapters report.
    void RewardedVideoCompleted(std::string_view network);
    void RewardedVideoSkipped();
    void HandleOnClosedInterstitial(std::string_view network);
    void HandleOnAdsClicked();

    void OnCreate() override;
    void OnUpdate() override;

private:
    enum class WatchVideoRewardState
    {
        SUCCEED,
        SKIP,
        NONE
    };

    Routine DoRequestAdsByPriority(RemoteAdsData rule, LoadAnswer onLoadedAds);
    Routine AskNetwork(std::string type, std::string network, std::shared_ptr<bool> loaded);
    AdAdapter* AdapterNamed(std::string_view network) const;
    AdAdapter* FirstReadyAdapter(const RemoteAdsData& rule) const;

    Ref<AsterManager> m_aster;
    Ref<CedarAds> m_cedarAds;
    Ref<BirchManager> m_birchAds;
    /// The ad types with a load request in flight.
    std::set<std::string> m_requesting;
    std::string m_currentScreen;
    WatchVideoRewardState m_watchVideoRewardState = WatchVideoRewardState::NONE;
    bool m_showingVideoReward = false;
};

} // namespace Lumo
