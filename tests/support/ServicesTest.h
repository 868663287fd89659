#pragma once

#include "services/analytics/AnalyticsEvent.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include "engine/core/Ref.h"

namespace Lumo
{

/// An `EngineTest` with the services started on a fresh profile, and the clock at noon on 4 January 2027.
class ServicesTest : public EngineTest, public Tracked
{
public:
    static constexpr double START_TIME = 1799064000;

    ServicesTest();
    ~ServicesTest() override;

    /// Puts a file in front of the shipped ones: `OverrideData("Config/AdsConfig.json", text)`.
    void OverrideData(std::string_view path, std::string_view content) const;
    /// As if the game were quit and started again: every object goes, the profile stays. Static state stays too.
    void Restart();

    TempFolder profile;
    /// The analytics events so far.
    std::vector<AnalyticsEvent> events;

private:
    void StartServices();

    TempFolder m_Data;
};

} // namespace Lumo
