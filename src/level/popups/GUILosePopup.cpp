/*
 * Shows what can follow a loss and passes the player's choice on. Configure sets the buttons from
 * the mode, the level and the caller's offer; showing the popup also resets the progress of an
 * event that a loss restarts. The choices then go through the base class, which accepts one and
 * answers after the slide-out.
 */
#include "level/popups/GUILosePopup.h"

#include "ads/AdsConsts.h"
#include "analytics/AnalyticsHelper.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "engine/ui/Label.h"
#include "events/EventRemoteConfigures.h"

#include <fmt/core.h>

namespace Lumo
{

namespace
{

constexpr auto SCREEN_NAME = "game_over";

/// A newcomer is kept trying until the first two levels are won.
bool MayLeaveForMap()
{
    // The hold applies to the normal mode alone; a level 1 or 2 of another mode can be left.
    if (DataManager::SelectedLevelMode != LevelMode::NORMAL)
        return true;
    switch (DataManager::SelectedLevel())
    {
    case 1:
        return PlayerPrefUtils::GetInt(PlayerPrefConsts::SAVE_FIRST_TIME_WIN_LEVEL01_NEXTLV02) != 0;
    case 2:
        return PlayerPrefUtils::GetInt(PlayerPrefConsts::SAVE_FIRST_TIME_WIN_LEVEL02_NEXTLV03) != 0;
    default:
        return true;
    }
}

/// The event of the selected mode, if it is one in which a loss sends the player back to the start.
std::optional<std::string_view> EventThatRestarts()
{
    switch (DataManager::SelectedLevelMode)
    {
    case LevelMode::TREASURE_HUNT:
        return Const::RM_EVENT_NAME_TREASURE_HUNT;
    case LevelMode::CLIMB_TREE:
        return Const::RM_EVENT_NAME_CLIMB_TREE;
    default:
        return std::nullopt;
    }
}

} // namespace

void GUILosePopup::Configure(bool canRetryWithBooster, std::function<void(Action)> onAnswer)
{
    m_OnAnswer = std::move(onAnswer);
    titleText->SetText(fmt::format("Chapter {}", DataManager::SelectedLevel()));
    closeButton->SetActive(MayLeaveForMap());
    retryWithBoosterButtonObject->SetActive(canRetryWithBooster);

    // Exactly one of the two buttons is shown. In TREASURE_HUNT and CLIMB_TREE it is the OK
    // button, since trying the same level again is not offered there.
    const bool canRetry = !EventThatRestarts();
    retryButtonObject->SetActive(canRetry);
    okButtonObject->SetActive(!canRetry);
}

// The reset is made and saved at the showing, before any choice, so leaving the popup unanswered
// does not keep the event's progress.
void GUILosePopup::OnShow()
{
    GUIChoicePopup::OnShow();
    const auto eventName = EventThatRestarts();
    if (!eventName)
        return;

    const EventRemoteConfigures& events = RemoteConfigManager::Instance().EventConfigures();
    // The event may not be found, in which case there is nothing to reset.
    if (const EventInstance event = events.GetEventAttributeByName(*eventName))
    {
        event->progressPoint = event->levelStart = 0;
        events.SaveActivedEvents();
    }
}

void GUILosePopup::BackToMap()
{
    // Choose would ignore a second tap by itself, but the report comes before it and would be sent
    // twice without this check.
    if (!IsOpen())
        return;
    Analytics::AnalyticsHelper::Back(SCREEN_NAME);
    Choose(m_OnAnswer, Action::BACK_TO_MAP);
}

void GUILosePopup::Replay()
{
    if (!IsOpen())
        return;
    Analytics::AnalyticsHelper::Replay(SCREEN_NAME);
    Choose(m_OnAnswer, Action::REPLAY);
}

void GUILosePopup::ReplayWithBooster()
{
    WatchVideo(AdsConsts::SCREEN_RETRY_WITH_BOOSTER, [this] { Choose(m_OnAnswer, Action::REPLAY_WITH_BOOSTER); });
}

// Closing counts as going back to the map, so it does nothing while Configure has hidden the close
// button.
void GUILosePopup::Close()
{
    if (closeButton->IsActiveSelf())
        BackToMap();
}

} // namespace Lumo
