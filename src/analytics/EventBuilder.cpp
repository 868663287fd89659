/*
 * Collects an event's parameters in call order and hands the result to the analytics service.
 * `Level`, `Player` and `Mode` read the game's state when they are called, not in `Send`. Nothing
 * leaves before `Send`, so a chain without it reports nothing.
 */
#include "analytics/EventBuilder.h"

#include "core/Const.h"
#include "core/DataManager.h"
#include "core/Utils.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsService.h"

namespace Lumo::Analytics
{

EventBuilder::EventBuilder(std::string_view name) : m_Event{std::string(name)} {}

// Copies both texts, so the caller's views need not outlive the call. A repeated name is not
// merged but added again.
EventBuilder& EventBuilder::Add(std::string_view name, std::string_view text)
{
    m_Event.parameters.push_back({std::string(name), std::string(text)});
    return *this;
}

EventBuilder& EventBuilder::Add(std::string_view name, int value)
{
    return Add(name, std::to_string(value));
}

EventBuilder& EventBuilder::AddNumber(std::string_view name, int value)
{
    m_Event.parameters.push_back({std::string(name), value});
    return *this;
}

EventBuilder& EventBuilder::Level()
{
    return Add("level", DataManager::SelectedLevel());
}

EventBuilder& EventBuilder::Player()
{
    Add(Const::KEY_DAY_BACK, DataManager::DayBack);
    Add(Const::KEY_TIME_SLEEP, DataManager::TimeSleep);
    return Add(Const::KEY_USER_TYPE, DataManager::UserType);
}

EventBuilder& EventBuilder::Mode()
{
    return Add("mode", Utils::GetLevelModeName(DataManager::SelectedLevelMode));
}

void EventBuilder::Send() const
{
    Services::Analytics().LogEvent(m_Event);
}

} // namespace Lumo::Analytics
