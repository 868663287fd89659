/*
 * Brings a run up from nothing to the Play button, then sends the player on. Loading is a single
 * routine in which each step may lean on the ones before it: the global scene, then the remote
 * config, the store, the ads and the saved user data. The progress bar ends it, since reaching its
 * maximum is what calls HandleOnLoadingComplete. Results are left in DataManager and in the saved
 * preferences, where other scenes can read them. One saved flag, SAVE_FIRST_TIME_CLICK_PLAY,
 * decides both whether events are set up here and where Play leads.
 */
#include "map/home/HomeManager.h"

#include "ads/AdsManager_All.h"
#include "analytics/AnalyticsHelper.h"
#include "analytics/UserTypeHandler.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/SceneNames.h"
#include "core/Utils.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "events/ActionTriggerManager.h"
#include "events/EventRemoteConfigures.h"
#include "map/ScenePopups.h"
#include "services/Services.h"
#include "services/SocialService.h"
#include "shop/InAppManager.h"
#include "shop/coin_shop/GUIShopPopup.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/popups/GUIQuitPopup.h"
#include "ui/widgets/ProgressBar.h"

namespace Lumo
{

using namespace PlayerPrefConsts;

namespace
{

constexpr int HOME_FRAME_RATE = 30;
constexpr float STORE_WAIT_LIMIT = 3;
/// Lets the first ads load before the player can go anywhere.
constexpr float ADS_HEAD_START = 0.5f;

int WholeDaysSince(const std::optional<Date>& date)
{
    // No date gives 0, so a first run counts the same as a return on the same day. The cast drops
    // any part of a day.
    return date ? int(Date::Now().DaysSince(*date)) : 0;
}

} // namespace

void HomeManager::OnCreate()
{
    // The loading routine is what brings in the global scene, so finding its manager here means
    // that an earlier visit has done the loading. It must be read before OnStart, which chooses
    // its path by it.
    m_fetchedData = GlobalUIManager::InstanceExists();
}

void HomeManager::OnStart()
{
    Time::SetTargetFrameRate(HOME_FRAME_RATE);
    Services::Social().Start();
    if (m_fetchedData)
        HandleOnLoadingComplete();
    else
        ProcessLoading();
}

Routine HomeManager::DoProcessLoading()
{
    DataManager::SetCurrentScreenName("loading");
    loadingGroup->SetActive(true);
    progressBar->Configure(100);
    // Subscribed before any progress is reported. The routine never calls the handler itself: the
    // last update, 100, equals the configured maximum and sets it off.
    progressBar->onComplete.SubscribeOnce(*this, [this] { HandleOnLoadingComplete(); });

    progressBar->UpdateProgress(30);
    Scenes::Load(SceneNames::GLOBAL, LoadMode::Additive);
    // HandleOnLoadingComplete hides the transition screen through this manager, so nothing goes on
    // until the additive scene has brought it.
    co_await Until(GlobalUIManager::InstanceExists);
    LogEvent();
    co_await NextFrame();

    progressBar->UpdateProgress(45);
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    config.Initialize();
    // Events are configured from this config further down, so it has to be ready first.
    co_await Until([&config] { return config.HasInitialized(); });

    progressBar->UpdateProgress(50);
    co_await WaitForStore();

    progressBar->UpdateProgress(60);
    AdsManager_All::instance->Initialize();
    progressBar->UpdateProgress(70);
    co_await Seconds(ADS_HEAD_START);

    LoadUserData();
    co_await NextFrame();

    progressBar->UpdateProgress(80);
    // The map does this for everyone else; a new player goes straight to a level.
    if (!PlayerPrefUtils::GetBool(SAVE_FIRST_TIME_CLICK_PLAY))
        config.EventConfigures().ConfigureActiveEvents();
    co_await NextFrame();

    progressBar->UpdateProgress(100);
}

Routine HomeManager::WaitForStore()
{
    InAppManager& purchases = InAppManager::Instance();
    purchases.StartInitializing();
    // The store may hold loading up for 3 seconds at most. If asked at second 10, loading goes on
    // once the clock is past 13, with or without the store, so later steps must not count on it
    // being ready.
    const double deadline = Time::Now() + STORE_WAIT_LIMIT;
    co_await Until([&] { return purchases.IsInitialized() || Time::Now() > deadline; });
}

// Reached from the bar after a full load, or straight from OnStart on a later visit. IsReady turns
// true here, because it only looks at the Play button.
void HomeManager::HandleOnLoadingComplete()
{
    loadingGroup->SetActive(false);
    playButton->SetActive(true);
    GlobalUIManager::Instance().HideTransitionScreen();
    DataManager::SetCurrentScreenName("home");
}

void HomeManager::PreConfigurePopups()
{
    ScenePopups().GetScreenByName<GUIShopPopup>(Const::POPUP_IAP_SHOP).Configure({});
}

void HomeManager::LogEvent()
{
    using Analytics::AnalyticsHelper::SetUserProperty;

    const std::optional<Date> firstOpen = PlayerPrefUtils::GetMoment(SAVE_FIRST_TIME_OPEN);
    // The local value stays empty after the date is stored, so the first run still reports 0 days
    // back.
    if (!firstOpen)
    {
        PlayerPrefUtils::SetDate(SAVE_FIRST_TIME_OPEN, Date::Now());
        DataManager::firstTimeOpen = true;
    }
    DataManager::DayBack = WholeDaysSince(firstOpen);
    Logger::d("Day Back: {}", DataManager::DayBack);
    ActionTriggerManager::Instance().UpdateDayBack(DataManager::DayBack);
    SetUserProperty(Const::KEY_DAY_BACK, DataManager::DayBack);

    // Worked out before the stored date is replaced by the present one; the other way round it
    // would come to 0 every time.
    DataManager::TimeSleep = WholeDaysSince(PlayerPrefUtils::GetMoment(SAVE_LAST_TIME_OPEN));
    PlayerPrefUtils::SetDate(SAVE_LAST_TIME_OPEN, Date::Now());
    PlayerPrefUtils::Save();
    Logger::d("Time Sleep: {}", DataManager::TimeSleep);
    ActionTriggerManager::Instance().UpdateTimeSleep(DataManager::TimeSleep);
    SetUserProperty(Const::KEY_TIME_SLEEP, DataManager::TimeSleep);

    SetUserProperty(Const::KEY_OS_VERSION, Utils::GetOSVersion());
    Logger::d("Operating System Version: {}", Utils::GetOSVersion());
}

void HomeManager::LoadUserData()
{
    // A reference, so each assignment below changes DataManager::UserType itself. The unknown type
    // skips the clamp and stays unknown instead of being pushed into a segment.
    int& userType = DataManager::UserType;
    userType = PlayerPrefUtils::GetInt(SAVE_USER_SEGMENTATION, DataManager::UNKNOWN_USER_TYPE);
    Logger::d("User Type: {}", userType);
    if (userType != DataManager::UNKNOWN_USER_TYPE)
        userType = std::clamp(userType, UserTypeHandler::FIRST_SEGMENT, UserTypeHandler::LAST_SEGMENT);
    Logger::d("User Type After Clamp: {}", userType);
    DataManager::ConfigureLevelTargetDatas();
}

void HomeManager::GoToMap()
{
    // The first press finds false and leaves true behind, so a second press during the scene
    // change does nothing. Nothing here sets it back.
    if (std::exchange(m_isPlayClicked, true))
        return;
    if (PlayerPrefUtils::GetBool(SAVE_FIRST_TIME_CLICK_PLAY))
        return GlobalUIManager::Instance().ChangeScene(SceneNames::MAP);

    // Saved before leaving, so from the next visit on Play takes the branch above.
    PlayerPrefUtils::SetBool(SAVE_FIRST_TIME_CLICK_PLAY, true);
    PlayerPrefUtils::SetInt(PREFS_CURRENT_LEVEL, 1);
    PlayerPrefUtils::Save();
    DataManager::SetSelectedLevel(1);
    DataManager::SelectedLevelMode = LevelMode::NORMAL;
    Analytics::AnalyticsHelper::StartLevel();
    GlobalUIManager::Instance().ChangeScene(SceneNames::STORY);
}

void HomeManager::OnUpdate()
{
    if (WasBackPressedOnScene())
        HandleOnPressedBack();
}

void HomeManager::HandleOnPressedBack()
{
    Analytics::AnalyticsHelper::BackFromMenu("home");
    ScenePopups().Open<GUIQuitPopup>(GUIQuitPopup::NAME, [](GUIQuitPopup::ActionState answer) {
        if (answer == GUIQuitPopup::ActionState::BUTTON_2)
            Application::Quit();
    });
}

} // namespace Lumo
