#pragma once

#include "services/analytics/AnalyticsEvent.h"
#include "shell/TempFolder.h"
#include "support/EngineTest.h"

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

    /// As if the game were quit and started again: every object goes, the profile stays. Static state stays too.
    void Restart();

    TempFolder profile;
    /// Searched before the shipped data: `data.Write("Config/AdsConfig.json", text)`.
    TempFolder data;
    /// The analytics events so far.
    std::vector<AnalyticsEvent> events;

private:
    void StartServices();
};

} // namespace Lumo
