#pragma once

#include "services/analytics/AnalyticsEvent.h"

#include <string_view>

namespace Lumo::Analytics
{

/// Puts an event together, parameter by parameter:
///
///     EventBuilder("iap").Level().Add("price", price).Player().Add("screen", "iap_shop").Mode().Send();
class EventBuilder
{
public:
    explicit EventBuilder(std::string_view name);

    EventBuilder& Add(std::string_view name, std::string_view text);
    /// As decimal text, which is how nearly every number is reported.
    EventBuilder& Add(std::string_view name, int value);
    EventBuilder& AddNumber(std::string_view name, int value);

    /// "level": the selected level.
    EventBuilder& Level();
    /// "day_back", "time_sleep" and "user_type".
    EventBuilder& Player();
    /// "mode": the selected level mode.
    EventBuilder& Mode();

    void Send() const;

private:
    AnalyticsEvent m_Event;
};

} // namespace Lumo::Analytics
