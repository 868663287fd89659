/*
 * Grants the reward of a reached quest step and shows it, one queued event per showing. OnShow
 * fills the popup, and the grant follows once it has finished coming in, without waiting for a
 * button. Continue sends the rewards to the collector, and the callback gets its answer after the
 * popup has gone. Whether the reward is due is checked both when showing and when granting,
 * because the event can change in between.
 */
#include "events/quests/GUIQuestRewardPopup.h"

#include "ads/RewardedVideo.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/Utils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/EventDataConfigures.h"
#include "events/LiveEvents.h"
#include "events/widgets/RewardRows.h"
#include "inventory/Inventory.h"
#include "map/ScenePopups.h"
#include "map/chapters/MapController.h"
#include "map/hud/MapGUIManager.h"
#include "ui/rewards/GUIRewardCollector.h"

namespace Lumo
{
namespace
{

std::string Praise(std::string_view eventName, int target)
{
    using namespace Const;
    if (eventName == RM_EVENT_NAME_SAVE_BABIES)
        return fmt::format("You rescued over {} babies!", target);
    if (eventName == RM_EVENT_NAME_COLLECT_STARS)
        return fmt::format("You collected over {} stars!", target);
    if (eventName == RM_EVENT_NAME_LEVEL_RUSH)
        return fmt::format("You beat {} levels!", target);
    if (eventName == RM_EVENT_NAME_UNLOCK_LEVEL)
        return fmt::format("You win level {}!", target);
    return eventName == RM_EVENT_NAME_DAILY_QUESTS ? "You completed daily quest!" : "You completed a quest!";
}

} // namespace

void GUIQuestRewardPopup::Queue(EventPrefsAttribute& eventAtt, Answer onAnimationOutEnd)
{
    MarkShown(eventAtt);
    // The name and callback must be in the queue before the popup is added, since OnShow hides a
    // popup that finds no due event.
    ScenePopups()
        .GetScreenByName<GUIQuestRewardPopup>(Const::POPUP_QUEST_REWARD_EVENT)
        .ConfigureData(eventAtt.eventName, std::move(onAnimationOutEnd));
    ScenePopups().AddPopup(Const::POPUP_QUEST_REWARD_EVENT, PopupAction::NORMAL, true);
}

void GUIQuestRewardPopup::ConfigureData(std::string eventName, Answer onAnimationOutEnd)
{
    m_RemainingEventNameQueue.push_back({std::move(eventName), std::move(onAnimationOutEnd)});
    Logger::e("Reward Popup: Event Queue: {}", m_RemainingEventNameQueue.size());
}

// The event is found by name on each call instead of being held. The result is null when its
// record is gone or the current step is not reached.
EventInstance GUIQuestRewardPopup::DueEvent() const
{
    const EventInstance event = LiveEvents().GetEventAttributeByName(m_Current.eventName);
    const EventRecord record = LiveEvents().GetEventByAttribute(event);
    return record && record->CanGetReward(event->progress, event->progressPoint) ? event : nullptr;
}

// The readiness check and the showing of the video both use this name, so they concern the same
// placement.
std::string GUIQuestRewardPopup::VideoScreen() const
{
    return std::string(AdsConsts::SCREEN_DOUBLE_REWARD_PREFIX) + m_Current.eventName;
}

void GUIQuestRewardPopup::OnShow()
{
    // Continue is what changes this, so leaving the popup in any other way is answered with CLOSE.
    m_State = State::CLOSE;
    m_RewardedList.clear();
    m_Current = {};
    if (!m_RemainingEventNameQueue.empty())
    {
        m_Current = std::move(m_RemainingEventNameQueue.front());
        m_RemainingEventNameQueue.pop_front();
    }
    const EventInstance event = DueEvent();
    if (!event)
        return Hide();

    const EventConditionData step = *LiveEvents().GetEventByAttribute(event)->Step(event->progress);
    const EventDataField look = EventDataConfigures::GetEventDataByName(event->eventName);
    // A copy, because OnAnimationInEnd raises the progress, after which the event's current step
    // is no longer the one being rewarded.
    m_RewardedList = step.rewards;
    titleText->SetText(look.displayName);
    emblem->SetPicture(look.eventSprite);
    messageText->SetText(Praise(event->eventName, step.time));
    RewardRows::Show(*rewardContainer, m_RewardedList, "X");
    doubleRewardObject->SetActive(step.canDoubleReward && RewardedVideo::IsReady(VideoScreen()));
}

void GUIQuestRewardPopup::OnAnimationInEnd()
{
    GUIBasePopup::OnAnimationInEnd();
    const EventInstance event = DueEvent();
    if (!event)
        return;

    // Moving on to the next step is what prevents this one from being granted again by a later
    // showing.
    ++event->progress;
    Inventory::Instance().AddItems(m_RewardedList);
    const bool onChapterMap = DataManager::SelectedLevelMode == LevelMode::NORMAL && MapController::instance;
    // With three steps, progress going from 2 to 3 ends the event. One without a time limit is not
    // ended here, nor is any event while the chapter map is not in play.
    if (onChapterMap && event->duration >= 0 && event->progress >= LiveEvents().GetEventByAttribute(event)->StepCount())
    {
        event->hasEnded = true;
        MapGUIManager::instance->HideIconEvent(event->eventName);
    }
    // Saved before the map looks at its events again below.
    LiveEvents().SaveActivedEvents();

    // The points may reach the next step too.
    if (onChapterMap && m_RemainingEventNameQueue.empty())
        MapController::instance->ConfigureGameEvents();
}

void GUIQuestRewardPopup::WatchVideoToDoubleRewards()
{
    // Hidden before the video starts, so that one showing can double its rewards only once.
    doubleRewardObject->SetActive(false);
    RewardedVideo::Show(VideoScreen(), *this, [this](bool watched) {
        if (!watched)
            return;
        // The list must still hold the single amounts here. After 50 coins were granted, this adds
        // 50 more for a total of 100, and only then is the list doubled to display 100. Doubling
        // first would bring the total to 150.
        Inventory::Instance().AddItems(m_RewardedList);
        for (EventRewardData& reward : m_RewardedList)
            reward.amount = Utils::SaturatingAdd(reward.amount, reward.amount);
        RewardRows::Show(*rewardContainer, m_RewardedList, "X");
    });
}

void GUIQuestRewardPopup::Continue()
{
    // The inventory has had these since OnAnimationInEnd; the list carries the doubled amounts if
    // a video was watched.
    GlobalUIManager::Instance().rewardCollector->CollectGranted(Owner().Position(), m_RewardedList);
    m_State = State::CONTINUE;
    Hide();
}

void GUIQuestRewardPopup::OnAnimationOutEnd()
{
    // Taken out of m_Current so that it is called once, and called only after the base class has
    // done its part.
    const Answer answer = std::exchange(m_Current.onAnimationOutEnd, {});
    GUIBasePopup::OnAnimationOutEnd();
    Invoke(answer, m_State);
}

} // namespace Lumo
