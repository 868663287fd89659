/*
 * Loads ads from three networks and shows them by the ads rules. A request passes from
 * `RequestAdsByPriority` to a routine that asks the networks in turn, waiting on flags it shares
 * with their answers. Showing a screen's ad first records what is on display, then calls the first
 * adapter that is ready. A video's result is only noted when the adapter reports it; the next
 * `OnUpdate` hands it to the listeners and asks for another video. `Initialize` has to come before
 * any of this, as it starts the networks.
 */
#include "ads/AdsManager_All.h"

#include "ads/AdsConfigures.h"
#include "ads/networks/AsterManager.h"
#include "ads/networks/BirchManager.h"
#include "ads/networks/CedarAds.h"
#include "analytics/EventBuilder.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "engine/scene/FrameLoop.h"

namespace Lumo
{

namespace
{

/// A network that does not answer is waited for this many times, a second each.
constexpr int WAIT_LIMIT = 30;
constexpr float INTERSTITIAL_RELOAD_DELAY = 0.5f;

/// In the order of `AdFormat`.
constexpr std::string_view ALREADY_REQUESTING[] = {"Requesting Banner!!!", "Requesting Interstitial!!!",
                                                   "Requesting Video Reward!!!"};

// Gives nothing for a type it does not know; such a type is neither requested from a network nor
// shown.
std::optional<AdFormat> FormatOf(std::string_view type)
{
    if (type == Const::ADS_BANNER_TYPE)
        return AdFormat::Banner;
    if (type == Const::ADS_INTERSTITIAL_TYPE)
        return AdFormat::Interstitial;
    if (type == Const::ADS_VIDEO_REWARDED_TYPE)
        return AdFormat::Rewarded;
    return std::nullopt;
}

const AdsConfigures& Rules()
{
    return RemoteConfigManager::Instance().AdsConfigures();
}

int CurrentLevel()
{
    return PlayerPrefUtils::GetInt(PlayerPrefConsts::PREFS_CURRENT_LEVEL, 1);
}

/// A player who has paid to remove the ads keeps the videos, which are their own choice.
bool IsAllowed(const RemoteAdsData* rule)
{
    return rule && rule->CheckIfCanShowAdsAtLevel(CurrentLevel()) &&
           (rule->type == Const::ADS_VIDEO_REWARDED_TYPE ||
            !PlayerPrefUtils::GetBool(PlayerPrefConsts::PLAYER_REMOVED_ADS));
}

/// The returning focus does this, but an ad that failed to open never took the focus.
void LeaveAdScreen()
{
    // A screen type of `CLICK_ADS` is left as it is, since only the two ad screens are reset here.
    ScreenType& screen = DataManager::CurrentScreenType;
    if (FrameLoop::HasFocus() && (screen == ScreenType::WATCH_VIDEO || screen == ScreenType::SHOW_INTERSTITIAL_ADS))
        screen = ScreenType::NORMAL;
}

} // namespace

AdsManager_All& AdsManager_All::AddTo(Object& object)
{
    auto& mediation = object.Add<AdsManager_All>();
    mediation.m_aster = object.Add<AsterManager>();
    mediation.m_birchAds = object.Add<BirchManager>();
    mediation.m_cedarAds = object.Add<CedarAds>();
    return mediation;
}

void AdsManager_All::OnCreate()
{
    // A second mediation destroys its whole object, adapters included, and the first stays in
    // charge.
    if (instance)
        return Owner().Destroy();
    instance = this;
    Owner().KeepAcrossLoads();
}

void AdsManager_All::Initialize()
{
    m_cedarAds->Init();
    m_aster->Init();
    m_birchAds->Init();
    // Marks left from earlier would make the two requests below look as if they were already
    // running. No banner is asked for here: `ShowBanner` does that when it needs one.
    m_requesting.clear();
    RequestAdsByPriority(Const::ADS_INTERSTITIAL_TYPE);
    RequestAdsByPriority(Const::ADS_VIDEO_REWARDED_TYPE);
}

AdAdapter* AdsManager_All::AdapterNamed(std::string_view network) const
{
    if (network == AsterManager::NAME)
        return m_aster;
    if (network == BirchManager::NAME)
        return m_birchAds;
    return network == CedarAds::NAME ? m_cedarAds.Get() : nullptr;
}

// Loading

void AdsManager_All::RequestAdsByPriority(std::string_view type, LoadAnswer onLoadedAds)
{
    Logger::d("Request Ads By Priority: {}", type);
    const RemoteAdsData* rule = Rules().GetAdsDataByType(type);
    if (!IsAllowed(rule))
        return;
    // The insertion is both the test and the mark: it fails when the type is already in the set.
    if (const auto format = FormatOf(type); format && !m_requesting.insert(rule->type).second)
        return Logger::e(ALREADY_REQUESTING[int(*format)]);
    // The routine gets its own copy of the rule, which stays valid over its long waits even if the
    // configuration is replaced.
    StartRoutine(DoRequestAdsByPriority(*rule, std::move(onLoadedAds)));
}

// Goes through the networks up to `loopLimit` times and stops at the first success. Two passes
// over three networks are at most six asks of about 30 seconds, so the type can stay marked for
// some three minutes. With a limit of 0 or no networks the answer is false without asking.
Routine AdsManager_All::DoRequestAdsByPriority(RemoteAdsData rule, LoadAnswer onLoadedAds)
{
    // Shared with the answers, which may come after the request has moved on or ended.
    const auto loaded = std::make_shared<bool>(false);
    for (int pass = 0; pass < rule.loopLimit && !*loaded && !rule.networkPriority.empty(); ++pass)
        for (const std::string& network : rule.networkPriority)
            if (!*loaded)
                co_await AskNetwork(rule.type, network, loaded);

    // Unmarked before the answer goes out, so that the listener can request the same type again.
    m_requesting.erase(rule.type);
    Invoke(onLoadedAds, *loaded);
}

Routine AdsManager_All::AskNetwork(std::string type, std::string network, std::shared_ptr<bool> loaded)
{
    // `answered` belongs to this one ask, while `loaded` belongs to the whole request: a late
    // success from an earlier network ends this wait too.
    const auto answered = std::make_shared<bool>(false);
    // Captures copies of the shared pointers, which keep both flags alive for an answer that
    // arrives after the routine has ended.
    RequestAds(type, network, [=](bool succeeded) {
        *loaded |= succeeded;
        *answered = true;
        Logger::d("Request Ads {} Type {} Succeed? {}", network, type, succeeded);
    });

    // A refusal ends the wait at the next check, within about a second. A name that matches no
    // adapter gets no answer and uses up all the waits.
    for (int waits = 1; waits <= WAIT_LIMIT && !*loaded && !*answered; ++waits)
    {
        // This network is also polled for readiness. The assignment cannot wipe out a success, as
        // the loop is entered only while `loaded` is false.
        if (const auto format = FormatOf(type); format && network == CedarAds::NAME)
            *loaded = m_cedarAds->IsReady(*format);
        Logger::d("Wait For Loaded Ads: {} | Type: {} | Succeed: {} | Count: {}", network, type, *loaded, waits);
        co_await Seconds(1);
    }
}

void AdsManager_All::RequestAds(std::string_view type, std::string_view network, LoadAnswer onLoadedAds)
{
    Logger::d("Request Ads: {} | {}", type, network);
    AdAdapter* adapter = AdapterNamed(network);
    if (const auto format = FormatOf(type); adapter && format)
        adapter->Request(*format, std::move(onLoadedAds));
}

// Showing

AdAdapter* AdsManager_All::FirstReadyAdapter(const RemoteAdsData& rule) const
{
    if (const auto format = FormatOf(rule.type))
        for (const std::string& network : rule.networkPriority)
            if (AdAdapter* adapter = AdapterNamed(network); adapter && adapter->IsReady(*format))
                return adapter;
    return nullptr;
}

bool AdsManager_All::IsAdsLoadedByScreen(std::string_view screen) const
{
    const RemoteAdsData* rule = Rules().GetAdsDataByScreen(screen);
    if (!IsAllowed(rule))
        return false;
    if (rule->type == Const::ADS_BANNER_TYPE)
        return std::ranges::count(rule->networkPriority, AsterManager::NAME) > 0 && m_aster->IsReady(AdFormat::Banner);
    return FirstReadyAdapter(*rule) != nullptr;
}

bool AdsManager_All::ShowAdsByScreen(std::string_view screen)
{
    // Passing this check means that the rule exists, its type is known and an adapter is ready,
    // which the dereferences below rely on.
    if (!IsAdsLoadedByScreen(screen))
        return false;

    m_currentScreen = screen;
    const RemoteAdsData& rule = *Rules().GetAdsDataByScreen(screen);
    const AdFormat format = *FormatOf(rule.type);
    if (format == AdFormat::Interstitial)
    {
        Logger::d("HandleShowInterstitialEvents!!!");
        DataManager::CurrentScreenType = ScreenType::SHOW_INTERSTITIAL_ADS;
    }
    else if (format == AdFormat::Rewarded)
    {
        DataManager::CurrentScreenType = ScreenType::WATCH_VIDEO;
        m_showingVideoReward = true;
        // A stray result from before belongs to no video.
        m_watchVideoRewardState = WatchVideoRewardState::NONE;
    }
    // Comes after the state is set: a result reported during the call would otherwise be erased by
    // the reset above.
    FirstReadyAdapter(rule)->Show(format);
    return true;
}

void AdsManager_All::ShowBanner()
{
    if (ShowAdsByScreen(AdsConsts::SCREEN_BANNER))
        return;
    // When a banner request is already running, this one is turned away and its callback is never
    // called.
    RequestAdsByPriority(Const::ADS_BANNER_TYPE, [this](bool loaded) {
        if (loaded)
            ShowAdsByScreen(AdsConsts::SCREEN_BANNER);
    });
}

void AdsManager_All::HideBanner()
{
    m_aster->HideBanner();
}

// Results

void AdsManager_All::RewardedVideoCompleted(std::string_view network)
{
    Logger::d("Video completed - Offer a reward to the player");
    Analytics::EventBuilder(Const::KEY_WATCHED_VIDEO)
        .Add("level", CurrentLevel())
        .Add("screen", m_currentScreen)
        .Add("network", network)
        .Player()
        .Mode()
        .Send();
    m_watchVideoRewardState = WatchVideoRewardState::SUCCEED;
}

void AdsManager_All::RewardedVideoSkipped()
{
    Logger::d("Video Skipped");
    m_watchVideoRewardState = WatchVideoRewardState::SKIP;
}

void AdsManager_All::OnUpdate()
{
    if (!m_showingVideoReward || m_watchVideoRewardState == WatchVideoRewardState::NONE)
        return;
    LeaveAdScreen();
    // The flag and the result are cleared before the event is raised, so a listener can start
    // another video at once without its state being overwritten here.
    m_showingVideoReward = false;
    const auto result = std::exchange(m_watchVideoRewardState, WatchVideoRewardState::NONE);
    onWatchVideoReward.Raise(result == WatchVideoRewardState::SUCCEED);
    RequestAdsByPriority(Const::ADS_VIDEO_REWARDED_TYPE);
}

void AdsManager_All::HandleOnClosedInterstitial(std::string_view network)
{
    Logger::d("OnClosedInterstitial: {}", network);
    // Raised before the ad screen is left, so listeners run while the screen type is still that of
    // the ad.
    onClosedInterstitial.Raise();
    if (DataManager::CurrentScreenType == ScreenType::SHOW_INTERSTITIAL_ADS)
        Logger::d("Still in screen: SHOW_INTERSTITIAL_ADS");
    LeaveAdScreen();
    After(INTERSTITIAL_RELOAD_DELAY, [this] { RequestAdsByPriority(Const::ADS_INTERSTITIAL_TYPE); });
}

void AdsManager_All::HandleOnAdsClicked()
{
    Logger::d("On Clicked Ads");
    DataManager::CurrentScreenType = ScreenType::CLICK_ADS;
}

} // namespace Lumo
