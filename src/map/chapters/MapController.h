#pragma once

#include "core/BaseBehaviour.h"
#include "events/EventPrefsAttribute.h"
#include "shop/IAPScript.h"

#include <optional>

namespace Lumo
{

class DraggableMap;
class GUIUpComingEventController;
class LevelSelectButtonSpawner;
namespace Map
{
class GUISideMenu;
}

/// Runs a visit to the chapter map: brings events, offers and gifts up to date, queues their popups in a fixed order,
/// and lets the map be dragged while none is open.
class MapController : public BaseBehaviour
{
public:
    /// None off the chapter map.
    static inline Ref<MapController> instance;

    Ref<LevelSelectButtonSpawner> levelSpawner;
    Ref<DraggableMap> draggableMap;
    Ref<Map::GUISideMenu> sideMenu;
    Ref<GUIUpComingEventController> upComingEventController;

    /// Queues the popups of the events that have ended, are new or have a reward due. True for any of the last two.
    bool ConfigureGameEvents();
    /// After an event has been bought early or has run out: brings the icons up to date, and announces the change.
    void RefreshEvents();

    void ShowEventPopupByEventName(std::string_view eventName);
    void ShowDailyQuestPopup();
    void ShowRenewMoneyTreePopup();
    void ShowRewardsIfWinLevel(std::vector<EventRewardData> rewards);
    void OpenUpComingPopup(const EventInstance& eventAtt);
    /// Leaves for the side map of that event.
    void OpenDungeon(std::string_view eventName);
    void HandleUpdateVersion();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Routine StartUp();
    /// Shows the whole width of the road at any shape.
    void ConfigureCamera();
    void ConfigureSavingsEvents();
    void ConfigureUpComingEvents();
    void ConfigureEventIcon();
    void CheckInternet();
    void CheckDailyGift();
    void ConfigureSpecialPopupsByScenario();
    void ShowSpecialPopupsByScenario();

    void ShowEndEventsPopup();
    void Announce(const EventInstance& eventAtt);
    void ShowEventRewardPopup(const EventInstance& eventAtt);
    void HandleRewardClosed(std::string_view eventName, bool continued);
    void ShowQuestEventPopup(const EventInstance& eventAtt, bool keepDuplicate);
    void ShowStreakPopup();
    Routine RunUnlockLevelTutorial();

    std::optional<IAPScript> m_ActivedScript;
    bool m_ShowingUnlockLevelTutorial = false;
    int m_ConfigureEventsCallCount = 0;
};

} // namespace Lumo
