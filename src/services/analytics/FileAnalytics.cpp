/*
 * Turns each kind of report into one JSON object, told apart by its keys: name, property or
 * screen. All of them pass through Write, which adds the time and appends the line.
 */
#include "services/analytics/FileAnalytics.h"

#include "engine/core/Clock.h"

namespace Lumo
{

Json ToJson(const AnalyticsEvent& event)
{
    Json parameters = Json::NewObject();
    // Visiting keeps the type: a whole number such as 3 stays a JSON number and is not quoted.
    for (const AnalyticsParameter& parameter : event.parameters)
        std::visit([&](const auto& value) { parameters.Set(parameter.name, value); }, parameter.value);
    return Json().Set("name", event.name).Set("params", parameters);
}

void FileAnalytics::SetUserProperty(std::string_view key, std::string_view value)
{
    Write(Json().Set("property", key).Set("value", value));
}

void FileAnalytics::SetCurrentScreen(std::string_view name, std::string_view screenClass)
{
    Write(Json().Set("screen", name).Set("class", screenClass));
}

void FileAnalytics::Record(const AnalyticsEvent& event)
{
    Write(ToJson(event));
}

void FileAnalytics::Write(Json report)
{
    m_File.Append(report.Set("time", std::int64_t(Clock::UtcSeconds())).Dump());
}

} // namespace Lumo
