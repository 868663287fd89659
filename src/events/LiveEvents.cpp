/*
 * Small helpers give the event screens one way to reach the scheduler, measure an event's steps
 * and note that it was presented. They keep no state of their own and ask for the scheduler at
 * each call.
 */
#include "events/LiveEvents.h"

#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/Utils.h"

#include <algorithm>

namespace Lumo
{

EventRemoteConfigures& LiveEvents()
{
    return RemoteConfigManager::Instance().EventConfigures();
}

bool IsSideMapEvent(std::string_view eventName)
{
    return Utils::IsSpecialQuestEvent(eventName) && eventName != Const::RM_EVENT_NAME_DAILY_QUESTS;
}

EventInstance SelectedSideMapEvent()
{
    const std::string name = Utils::GetLevelModeName(DataManager::SelectedLevelMode);
    return IsSideMapEvent(name) ? LiveEvents().GetEventAttributeByName(name) : nullptr;
}

int LastStepTime(const EventRemoteData& record)
{
    return record.conditions.empty() ? 0 : record.conditions.back().time;
}

int CurrentStepTime(const EventRemoteData& record, int progress)
{
    // A progress of -1, before the first step, counts as 0. Past the last step there is none to
    // find, and the last one's `time` is used.
    const EventConditionData* step = record.Step(std::max(progress, 0));
    return step ? step->time : LastStepTime(record);
}

void MarkShown(EventPrefsAttribute& event)
{
    if (!std::exchange(event.hasShown, true))
        LiveEvents().SaveActivedEvents();
}

double SecondsToMidnight()
{
    const Date now = Date::Now();
    return now.Midnight().AddDays(1).seconds - now.seconds;
}

} // namespace Lumo
