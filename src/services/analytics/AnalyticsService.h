#pragma once

#include "engine/core/Event.h"
#include "services/analytics/AnalyticsEvent.h"

#include <string_view>

namespace Lumo
{

/// Takes note of what players do. Main thread only.
class AnalyticsService
{
public:
    virtual ~AnalyticsService() = default;

    /// For whoever wants to watch.
    Event<const AnalyticsEvent&> onEvent;

    void LogEvent(const AnalyticsEvent& event)
    {
        Record(event);
        onEvent.Raise(event);
    }
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void SetCurrentScreen(std::string_view name, std::string_view screenClass) = 0;

private:
    virtual void Record(const AnalyticsEvent& event) = 0;
};

} // namespace Lumo
