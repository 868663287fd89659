/*
 * Presents queued events one per showing, with their challenge, remaining time and progress bar.
 * ConfigureData adds to the queue and OnShow takes from its front. Both buttons hide the popup and
 * report to the delegate, whereas running out of time only hides it.
 */
#include "events/quests/GUIQuestEventPopup.h"

#include "core/Const.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/EventDataConfigures.h"
#include "events/LiveEvents.h"
#include "events/widgets/GUIEventProgressController.h"
#include "ui/screens/PopupAnimationConfigures.h"
#include "ui/widgets/Countdown.h"

#include <fmt/core.h>

namespace Lumo
{
namespace
{

// Counting events name the goal of their last step, the whole challenge. The unlocking event names
// the level of the current step instead. An event not listed here gets an empty text.
std::string Challenge(const EventPrefsAttribute& event, const EventRemoteData& record)
{
    using namespace Const;
    const int target = LastStepTime(record);
    if (event.eventName == RM_EVENT_NAME_SAVE_BABIES)
        return fmt::format("Rescue {} babies and earn huge prizes!", target);
    if (event.eventName == RM_EVENT_NAME_COLLECT_STARS)
        return fmt::format("Collect {} stars and earn huge prizes!", target);
    if (event.eventName == RM_EVENT_NAME_LEVEL_RUSH)
        return fmt::format("Beat {} levels and earn huge prizes!", target);
    if (event.eventName == RM_EVENT_NAME_UNLOCK_LEVEL)
        return fmt::format("Beat level {} for a huge reward!", CurrentStepTime(record, event.progress));
    return {};
}

} // namespace

void GUIQuestEventPopup::ConfigureData(const EventInstance& eventAtt, bool keepDuplicate)
{
    const auto isSame = [&](const EventInstance& waiting) { return waiting->eventName == eventAtt->eventName; };
    // Only events still waiting are compared, by name; the one on show does not keep its like out
    // of the queue.
    if (keepDuplicate || std::ranges::none_of(m_RemainingEventQueue, isSame))
        m_RemainingEventQueue.push_back(eventAtt);
}

void GUIQuestEventPopup::OnShow()
{
    constexpr float PAUSE_BEFORE_BAR = 0.25f;
    if (!m_RemainingEventQueue.empty())
    {
        m_CurrentEventAtt = m_RemainingEventQueue.front();
        m_RemainingEventQueue.pop_front();
    }
    // An empty queue leaves the previous event in place. Its record is looked up anew each time,
    // and without one there is nothing to describe.
    const EventRecord record = LiveEvents().GetEventByAttribute(m_CurrentEventAtt);
    if (!record)
        return Hide();

    const EventPrefsAttribute& event = *m_CurrentEventAtt;
    const EventDataField look = EventDataConfigures::GetEventDataByName(event.eventName);
    titleText->SetText(look.displayName);
    frameImage->SetPicture(look.eventSprite);
    backgroundImage->SetPicture(event.eventName == Const::RM_EVENT_NAME_UNLOCK_LEVEL ? "events/backdrop/orange"
                                                                                     : "events/backdrop/blue");
    messageText->SetText(Challenge(event, *record));

    remainingTimeText->SetText("Unlimited Time");
    // A negative duration stands for no time limit: the time display is hidden and no countdown
    // starts.
    remainingTimeText->Owner().Parent()->SetActive(event.duration >= 0);
    if (event.duration >= 0)
        StartRoutine(RunOut(event.startTime, event.duration));

    progressController->Configure(m_CurrentEventAtt, QuestItemProgressAction::ANIMATE_FROM_START);
    // The bar waits until the popup has finished coming in, and a quarter of a second more, so
    // that its movement is seen from the start.
    After(PopupAnimationConfigures::Shipped().animInTime + PAUSE_BEFORE_BAR, [this] { progressController->Animate(); });
}

Routine GUIQuestEventPopup::RunOut(double startTime, double duration)
{
    co_await CountDown(remainingTimeText, startTime, duration);
    // The time can run out while the popup is still moving in or out, so hiding waits for that
    // movement to end.
    co_await Until([this] { return !IsTransitioning(); });
    Hide();
}

void GUIQuestEventPopup::Answer(ActionState action)
{
    Hide();
    Invoke(m_OnPressed, action);
}

} // namespace Lumo
