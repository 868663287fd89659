#pragma once

#include "engine/resources/Json.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/BoundedLog.h"

namespace Lumo
{

/// `{"name": ..., "params": {...}}`
Json ToJson(const AnalyticsEvent& event);

/// Writes one line of JSON for each report. Nothing leaves the machine.
class FileAnalytics final : public AnalyticsService
{
public:
    explicit FileAnalytics(const std::string& path = {}) : m_File(path) {}

    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SetCurrentScreen(std::string_view name, std::string_view screenClass) override;

private:
    void Record(const AnalyticsEvent& event) override;
    void Write(Json report);

    BoundedLog m_File;
};

} // namespace Lumo
