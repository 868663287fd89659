/*
 * Runs the chapter map scene, from bringing the map up behind a closed curtain to choosing which
 * popups the player meets. StartUp is the spine: it prepares events, offers and level nodes over
 * several frames, opens the curtain, lets the avatar walk, and then queues popups. The offer
 * picked early is held in m_ActivedScript until that point. Active events go through
 * ConfigureGameEvents, which announces new ones and queues due rewards; closing a reward can lead
 * to the next chapter, the daily quests or the unlock-level tour. RefreshEvents repeats the event
 * steps later on.
 */
#include "map/chapters/MapController.h"

#include "analytics/AnalyticsHelper.h"
#include "config/RemoteConfigManager.h"
#include "config/UpdateVersionConfigures.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/InternetChecker.h"
#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/SceneNames.h"
#include "core/Text.h"
#include "core/Utils.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/routine/Latch.h"
#include "events/ActionTriggerManager.h"
#include "events/LiveEvents.h"
#include "events/list/GUIUpComingEvents.h"
#include "events/money_tree/MoneyTreeConfigures.h"
#include "events/piggy_bank/GUIPiggyBankPopup.h"
#include "events/piggy_bank/PiggyBankConfigures.h"
#include "events/quests/GUIDungeonEventPopup.h"
#include "events/quests/GUIQuestEventPopup.h"
#include "events/quests/GUIQuestRewardPopup.h"
#include "events/streak/GUIStreakPopup.h"
#include "events/unlock_level/UnlockLevelPopups.h"
#include "inventory/Inventory.h"
#include "map/ScenePopups.h"
#include "map/chapters/LevelSelectButtonSpawner.h"
#include "map/hud/GUISideMenu.h"
#include "map/hud/MapGUIManager.h"
#include "map/terrain/DraggableMap.h"
#include "shop/IAPScriptsManager.h"
#include "shop/InAppManager.h"
#include "shop/ShopPopups.h"
#include "shop/daily_gifts/DailyGiftManager.h"
#include "shop/offers/Remove_AdsGUIPopup.h"

namespace Lumo
{
namespace
{

using namespace Const;
using namespace IAPScriptConst;

constexpr int MAP_FRAME_RATE = 60;

/// The events that count something on the chapter map, and what is logged when one is asked for that does not run.
constexpr std::pair<std::string_view, std::string_view> QUEST_EVENTS[] = {
    {RM_EVENT_NAME_SAVE_BABIES, "Save Babies Event Null"},
    {RM_EVENT_NAME_COLLECT_STARS, "Collect Stars Event Null"},
    {RM_EVENT_NAME_LEVEL_RUSH, "LevelRush Event Null"},
    {RM_EVENT_NAME_UNLOCK_LEVEL, "Unlock Level Event Null"},
};

/// Side maps, streaks, banks and trees pay in ways of their own.
bool PaysOnTheMap(std::string_view name)
{
    // Works by exclusion: a name not listed here counts as paying on the map, so a new event kind
    // with its own payout has to be added, or ConfigureGameEvents will queue the common reward
    // popup for it.
    return !IsSideMapEvent(name) && name != RM_EVENT_NAME_HOT_STREAK && name != RM_EVENT_NAME_PIGGY_BANK &&
           name != RM_EVENT_NAME_MONEY_TREE;
}

/// As numbers, so that 1.10 comes after 1.9, and 1.2 is 1.2.0.
std::vector<int> VersionParts(std::string_view version)
{
    std::vector<int> parts;
    // A part that cannot be parsed counts as 0 and keeps its place, so the parts after it still
    // line up with those of the other version.
    for (const std::string& part : Text::Split(version, '.'))
        parts.push_back(Text::ParseInt(part).value_or(0));
    // Vectors compare part by part and a shorter equal prefix is the smaller, so untrimmed {1, 2}
    // would come before {1, 2, 0}. A version of only zeros ends up empty.
    while (!parts.empty() && parts.back() == 0)
        parts.pop_back();
    return parts;
}

} // namespace

void MapController::OnCreate()
{
    instance = this;
}
void MapController::OnStart()
{
    Display::Follow(*this, [this] { ConfigureCamera(); });
    StartRoutine(StartUp());
}
void MapController::OnDestroy()
{
    // A map opened later in the same run is then no longer the first, and HandleUpdateVersion
    // returns at once there.
    DataManager::firstTimeOpenMapSession = false;
}

void MapController::ConfigureCamera()
{
    // Under 16 at any shape, for a section reaches half its height below its block and the camera sees at most two.
    // So a tall screen shows the whole width, and the icons at its sides stay clear of the road.
    constexpr float HALF_WIDTH = 6.75f;
    constexpr float MIN_HALF_HEIGHT = 12;
    constexpr float MAX_HALF_HEIGHT = 15.8f;
    // At an aspect of 0.5 this gives 6.75 / 0.5 = 13.5, within the limits. At 0.4 it would be
    // 16.875 and is cut to 15.8, which shows a little less than the full width; at 0.75 it would
    // be 9 and is raised to 12, which shows more.
    draggableMap->mapCamera->SetHalfHeight(
        std::clamp(HALF_WIDTH / Display::Aspect(), MIN_HALF_HEIGHT, MAX_HALF_HEIGHT));
}

void MapController::OnUpdate()
{
    // During the tour the spawner sets its own position every frame, so dragging is left out until
    // it ends.
    if (IsFreeOfPopups() && !m_ShowingUnlockLevelTutorial)
        draggableMap->UpdateTouchInput();
}

Routine MapController::StartUp()
{
    Time::SetTargetFrameRate(MAP_FRAME_RATE);
    draggableMap->Initialize();
    MapGUIManager::instance->Initialize();
    co_await NextFrame();
    // The savings, the upcoming list and the popups below all read LiveEvents, so this comes
    // before them, as it does in RefreshEvents. The frame waits between steps spread the work over
    // several frames.
    LiveEvents().ConfigureActiveEvents();
    co_await NextFrame();
    ConfigureSavingsEvents();
    co_await NextFrame();
    ConfigureUpComingEvents();
    co_await NextFrame();
    // Only picks the offer. It is shown after the avatar's walk, by ShowSpecialPopupsByScenario.
    ConfigureSpecialPopupsByScenario();
    co_await NextFrame();
    sideMenu->Configure();
    co_await levelSpawner->DoInitialize();
    co_await NextFrame();

    CheckInternet();
    if (!DataManager::firstTimeOpen)
        CheckDailyGift();
    ConfigureEventIcon();
    // The routine waits on this latch after handing it to HideTransitionScreen, so the avatar does
    // not start walking behind the curtain.
    const Latch curtainIsOpen;
    GlobalUIManager::Instance().HideTransitionScreen(curtainIsOpen);
    co_await curtainIsOpen;
    co_await levelSpawner->DoMoveAvatar();
    // The scene can begin to close while the routine is suspended, so this is asked again after
    // each wait from here on, before more popups are queued.
    if (IsLeavingScene())
        co_return;

    ShowSpecialPopupsByScenario();
    const bool hasEventPopups = ConfigureGameEvents();
    co_await NextFrame();
    if (IsLeavingScene())
        co_return;

    // After level 7 was played and the player chose to go on, this opens level 8. A queued event
    // announcement or reward holds it back, since closing that may itself lead to the next
    // chapter; an offer queued above does not.
    if (DataManager::SelectedLevelMode == LevelMode::NORMAL && DataManager::nextAction == DataManager::Action::NEXT &&
        LevelSelectButtonSpawner::IsUnlockLevelTutorialDone() && !hasEventPopups)
        OpenLevelSelect(DataManager::LastPlayedLevel + 1, LevelMode::NORMAL);

    Analytics::AnalyticsHelper::SetCurrentScreen("map");
    DataManager::SetCurrentScreenName("map");
    draggableMap->canMoveMap = true;
    HandleUpdateVersion();
}

void MapController::ConfigureSavingsEvents()
{
    // The saved packages were restored with the records; what is left here is the choice of one where there is none,
    // and the end of a tree's days.
    if (LiveEvents().GetMoneyTreeEvent())
        RemoteConfigManager::Instance().MoneyTree().Configure();
    // Conditions are run only while the bank holds no data, so a package that was already chosen
    // is not chosen again.
    PiggyBankConfigures& bank = RemoteConfigManager::Instance().PiggyBank();
    if (LiveEvents().GetPiggyBankEvent() && !bank.currentData)
        bank.HandleConditions();
    // A bank or a tree paid for before it had a package has one now.
    InAppManager::Instance().GrantLeftovers();
}

void MapController::ConfigureUpComingEvents()
{
    upComingEventController->Configure(LiveEvents().FindUpComingEvents());
}

void MapController::ConfigureEventIcon()
{
    // Hidden first, so that on a refresh the icon of an event that has since ended does not stay.
    // Only events that still have a record get theirs back.
    MapGUIManager::instance->HideAllEventIcons();
    for (const EventInstance& event : LiveEvents().activeEvents)
        if (LiveEvents().GetEventByAttribute(event))
            MapGUIManager::instance->ConfigureEventIcon(true, event->eventName, event->startTime, event->duration);
}

void MapController::RefreshEvents()
{
    // The same order as in StartUp. The result of ConfigureGameEvents is not used here, so a
    // refresh does not open a level by itself.
    LiveEvents().ConfigureActiveEvents();
    ConfigureSavingsEvents();
    ConfigureUpComingEvents();
    ConfigureEventIcon();
    ConfigureGameEvents();
}

void MapController::CheckInternet()
{
    // With no checker instance nothing is shown, just as when the connection is there.
    if (InternetChecker::instance && !InternetChecker::instance->InternetChecking())
        ScenePopups().AddPopup(POPUP_NO_CONNECTION, PopupAction::FORCE);
}

void MapController::CheckDailyGift()
{
    DailyGiftManager& calendar = DailyGiftManager::Instance();
    calendar.ApplyFirstWinRule();
    if (calendar.UpdateDailyGift())
        ScenePopups().AddPopup(POPUP_DAILY_REWARDS);
}

// Offers

void MapController::ConfigureSpecialPopupsByScenario()
{
    ActionTriggerManager::Instance().UpdateGameProperties();
    for (const std::string_view kind :
         {SCRIPT_NAME_COLLECT_PIGGY_BANK, SCRIPT_NAME_RENEW_MONEY_TREE, SCRIPT_NAME_SALE_OFF_1, SCRIPT_NAME_SALE_OFF_2,
          SCRIPT_NAME_OUT_OF_COIN, SCRIPT_NAME_OUT_OF_BOOSTERS, SCRIPT_NAME_REMOVE_ADS})
    {
        if (kind == SCRIPT_NAME_REMOVE_ADS && PlayerPrefUtils::GetBool(PlayerPrefConsts::PLAYER_REMOVED_ADS))
            continue;
        const auto script = IAPScriptsManager::Instance().HandleScriptsByType(kind);
        if (!script)
            continue;
        Logger::d("Available Script: {}", script->Describe());
        // The lowest priority number wins, and on a tie the kind earlier in the list stays: with
        // 3, 1 and 1 the second is kept. An offer still held from before takes part too.
        if (!m_ActivedScript || script->priority < m_ActivedScript->priority)
            m_ActivedScript = script;
    }
}

void MapController::ShowSpecialPopupsByScenario()
{
    // Taking the offer out of the member means it is shown at most once and the next pick starts
    // from nothing.
    const std::optional<IAPScript> script = std::exchange(m_ActivedScript, std::nullopt);
    if (!script)
        return;
    IAPScriptsManager::Instance().ActiveScript(*script);
    Logger::e("Active Script: {}", script->Describe());
    const IAPPack_Data* pack = RemoteConfigManager::Instance().IAPPacks().GetPackByRefId(script->name, script->refId);
    // This holds for the bank and the tree as well, although they open by event name and do not
    // use the pack.
    if (!pack)
        return;

    if (script->name == SCRIPT_NAME_REMOVE_ADS)
        ScenePopups().Open<Remove_AdsGUIPopup>(POPUP_REMOVE_ADS, *pack);
    else if (script->name == SCRIPT_NAME_COLLECT_PIGGY_BANK)
        ShowEventPopupByEventName(RM_EVENT_NAME_PIGGY_BANK);
    else if (script->name == SCRIPT_NAME_RENEW_MONEY_TREE)
        ShowEventPopupByEventName(RM_EVENT_NAME_MONEY_TREE);
    else
        OpenOffer(*script);
}

// Events

bool MapController::ConfigureGameEvents()
{
    Logger::d("Configure Game Events");
    // The first call, from StartUp, leaves the flag alone because HandleUpdateVersion still reads
    // it at the end of that routine. The second and later calls clear it.
    if (++m_ConfigureEventsCallCount >= 2)
        DataManager::firstTimeOpenMapSession = false;
    ShowEndEventsPopup();

    bool queuedAny = false;
    for (const EventInstance& event : LiveEvents().activeEvents)
    {
        const EventRecord record = LiveEvents().GetEventByAttribute(event);
        if (!record)
            continue;
        const bool rewardIsDue =
            PaysOnTheMap(event->eventName) && record->CanGetReward(event->progress, event->progressPoint);
        // The unlock-level event is not announced here; its popup opens after the tour, in
        // RunUnlockLevelTutorial. Within this pass only Announce marks an event as shown, so a
        // quest that goes straight to its reward is not marked by this loop.
        const bool isNew = !event->hasShown && event->eventName != RM_EVENT_NAME_UNLOCK_LEVEL;

        // A quest whose first step is due at once gets its reward in place of an introduction.
        if (isNew && (!rewardIsDue || event->eventName == RM_EVENT_NAME_DAILY_QUESTS))
            Announce(event);
        if (rewardIsDue)
            ShowEventRewardPopup(event);
        queuedAny |= isNew || rewardIsDue;
    }
    // Popups for ended events are not counted, so they alone do not stop StartUp from opening the
    // next level.
    return queuedAny;
}

void MapController::ShowEndEventsPopup()
{
    const std::size_t ended = LiveEvents().justEndedEvents.size();
    Logger::d("Just Ended Events: {}", ended);
    // The same popup is queued once for each ended event, with duplicates kept: three ended events
    // give three entries.
    for (std::size_t i = 0; i < ended; ++i)
        ScenePopups().AddPopup(POPUP_END_EVENT, PopupAction::NORMAL, true);
}

void MapController::Announce(const EventInstance& event)
{
    // Marked when the announcement is queued, not when the player closes it.
    MarkShown(*event);
    const std::string& name = event->eventName;
    // Tested before PaysOnTheMap, whose exceptions do not name this event, so that it gets its own
    // popup and not the common quest one.
    if (name == RM_EVENT_NAME_DAILY_QUESTS)
        ShowDailyQuestPopup();
    else if (PaysOnTheMap(name))
        ShowQuestEventPopup(event, true);
    else if (name == RM_EVENT_NAME_PIGGY_BANK)
        ScenePopups().AddPopup(POPUP_PIGGY_BANK_ANNOUNCEMENT);
    else
    {
        // The tree gets an announcement and then its own popup. A streak or a side map gets only
        // its own popup, and the bank above only the announcement.
        if (name == RM_EVENT_NAME_MONEY_TREE)
            ScenePopups().AddPopup(POPUP_MONEY_TREE_ANNOUNCEMENT);
        ShowEventPopupByEventName(name);
    }
}

void MapController::ShowEventRewardPopup(const EventInstance& event)
{
    // The name is copied into the callback, which runs when the popup closes and cannot count on
    // the event reference still being valid.
    GUIQuestRewardPopup::Queue(*event, [this, name = event->eventName](GUIQuestRewardPopup::State state) {
        HandleRewardClosed(name, state == GUIQuestRewardPopup::State::CONTINUE);
    });
}

void MapController::HandleRewardClosed(std::string_view eventName, bool continued)
{
    // Until the tour is done, closing a reward leads nowhere except to the tour, whether or not
    // the player continued. The flag keeps a second closed reward from starting the tour again
    // while it runs.
    if (!LevelSelectButtonSpawner::IsUnlockLevelTutorialDone())
    {
        if (eventName == RM_EVENT_NAME_UNLOCK_LEVEL && !m_ShowingUnlockLevelTutorial)
            StartRoutine(RunUnlockLevelTutorial());
    }
    else if (continued && DataManager::SelectedLevelMode == LevelMode::NORMAL)
        OpenNextChapter();
    else if (continued && DataManager::SelectedLevelMode == LevelMode::DAILY_QUEST)
        ShowDailyQuestPopup();
}

Routine MapController::RunUnlockLevelTutorial()
{
    m_ShowingUnlockLevelTutorial = true;
    co_await levelSpawner->ShowUnlockLevelTutorial();
    // Saved only once the tour has run to its end, so one cut short is not recorded as seen. From
    // here on IsUnlockLevelTutorialDone is true, which lets rewards and streaks lead to the next
    // chapter.
    PlayerPrefUtils::SetBool(PlayerPrefConsts::SAVE_SHOWN_UNLOCK_LEVEL_TUTORIAL, true);
    PlayerPrefUtils::Save();
    m_ShowingUnlockLevelTutorial = false;
    if (!IsLeavingScene())
        ShowEventPopupByEventName(RM_EVENT_NAME_UNLOCK_LEVEL);
}

void MapController::ShowEventPopupByEventName(std::string_view name)
{
    const EventInstance event = LiveEvents().GetEventAttributeByName(name);
    // The table both tells the quest events apart and holds the message for one that is not
    // running.
    const auto quest = std::ranges::find(QUEST_EVENTS, name, [](const auto& row) { return row.first; });
    if (quest != std::end(QUEST_EVENTS))
        event ? ShowQuestEventPopup(event, false) : Logger::e(quest->second);
    else if (name == RM_EVENT_NAME_HOT_STREAK && event)
        ShowStreakPopup();
    else if (name == RM_EVENT_NAME_MONEY_TREE)
        ScenePopups().AddPopup(POPUP_MONEY_TREE);
    else if (name == RM_EVENT_NAME_PIGGY_BANK)
        ScenePopups().Open<GUIPiggyBankPopup>(POPUP_PIGGY_BANK);
    else if (IsSideMapEvent(name) && event)
    {
        // The popup is given its event before it is queued, so it has its data when it comes up.
        ScenePopups().GetScreenByName<GUIDungeonEventPopup>(POPUP_DUNGEON_EVENT).Configure(event);
        ScenePopups().AddPopup(POPUP_DUNGEON_EVENT, PopupAction::NORMAL, true);
    }
    else if (IsSideMapEvent(name))
        Logger::e("{} Event Null", name);
}

void MapController::ShowQuestEventPopup(const EventInstance& event, bool keepDuplicate)
{
    auto& popup = ScenePopups().GetScreenByName<GUIQuestEventPopup>(POPUP_QUEST_EVENT);
    // The one quest popup serves several events, so the same flag goes to its data and to the
    // queue to keep the two in step. Announcements pass true, so that several new quests each get
    // their turn; opening by name passes false.
    popup.ConfigureData(event, keepDuplicate);
    popup.ConfigureDelegates([](GUIQuestEventPopup::ActionState action) {
        if (action == GUIQuestEventPopup::ActionState::CONTINUE)
            OpenNextChapter();
    });
    ScenePopups().AddPopup(POPUP_QUEST_EVENT, PopupAction::NORMAL, keepDuplicate);
}

void MapController::ShowStreakPopup()
{
    const auto onClosed = [](GUIStreakPopup::ActionState action) {
        // While the tour is still to come, asking for the next level here only closes the popup.
        if (action == GUIStreakPopup::ActionState::NEXT_LEVEL && LevelSelectButtonSpawner::IsUnlockLevelTutorialDone())
            OpenNextChapter();
    };
    ScenePopups().Open<GUIStreakPopup>(POPUP_STREAK, GUIStreakPopup::State::NORMAL, onClosed);
}

void MapController::ShowDailyQuestPopup()
{
    ScenePopups().AddPopup(POPUP_DAILY_QUEST_EVENT);
}
void MapController::ShowRenewMoneyTreePopup()
{
    ScenePopups().AddPopup(POPUP_RENEW_MONEY_TREE);
}

void MapController::ShowRewardsIfWinLevel(std::vector<EventRewardData> rewards)
{
    ScenePopups().Open<UnlockLevel_Rewared_Popup>(POPUP_UNLOCK_REWARDED, std::move(rewards));
}

void MapController::OpenUpComingPopup(const EventInstance& event)
{
    const std::string& name = event->eventName;
    // Side maps have no popup for events still to come; names not singled out below share the
    // casual one.
    if (IsSideMapEvent(name))
        return;
    const char* popup = name == RM_EVENT_NAME_HOT_STREAK   ? POPUP_UP_COMING_STREAK_EVENT
                        : name == RM_EVENT_NAME_PIGGY_BANK ? POPUP_UP_COMING_PIGGY_BANK
                        : name == RM_EVENT_NAME_MONEY_TREE ? POPUP_UP_COMING_MONEY_TREE
                                                           : POPUP_UP_COMING_CASUAL_EVENT;
    ScenePopups().Open<GUIUpComingEventPopup>(popup, event);
}

void MapController::OpenDungeon(std::string_view eventName)
{
    // Clears a pending NEXT, which would otherwise make the avatar walk and a level open on a
    // later start of the map.
    DataManager::nextAction = DataManager::Action::NORMAL;
    if (!IsSideMapEvent(eventName))
        return;
    // The mode is worked out now and captured by value, because the callback runs later and the
    // name is only a view. The shared state changes inside the callback, just before the scene is
    // loaded.
    GlobalUIManager::Instance().ShowTransitionScreen([mode = Utils::GetLevelModeByName(eventName)] {
        DataManager::SelectedLevelMode = mode;
        DataManager::LastPlayedLevel = -1; // It was a level of this map, and means nothing there.
        Scenes::Load(SceneNames::DUNGEON);
    });
}

void MapController::HandleUpdateVersion()
{
    if (!DataManager::firstTimeOpenMapSession)
        return;
    const UpdateVersionConfigures& update = RemoteConfigManager::Instance().UpdateVersion();
    const auto ours = VersionParts(Application::Version());
    const auto latest = VersionParts(update.lastestVersion);

    if (PlayerPrefUtils::GetBool(PlayerPrefConsts::SAVE_WAITING_FOR_UPDATING_VERSION))
    {
        // The wait ends here whether or not the versions match. With 1.4 installed and 1.5 the
        // latest, nothing is paid and the update popup below is offered again.
        PlayerPrefUtils::SetBool(PlayerPrefConsts::SAVE_WAITING_FOR_UPDATING_VERSION, false);
        PlayerPrefUtils::Save();
        if (ours == latest)
        {
            // Together with clearing the flag, so that an update pays exactly once.
            Inventory::Instance().AddItems(update.rewards);
            return ScenePopups().AddPopup(POPUP_UPDATE_VERSION_REWARDS);
        }
    }
    // A build newer than the configured one, such as 1.6 against 1.5, gets no popup.
    if (ours < latest)
        ScenePopups().AddPopup(POPUP_UPDATE_VERSION);
}

} // namespace Lumo
