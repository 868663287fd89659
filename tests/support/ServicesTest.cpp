/*
 * Starts the services for each test over temporary folders and a simulated clock, and gathers
 * their analytics events. Clock and data folder are in place before the services start, so that
 * these see them from the outset.
 */
#include "support/ServicesTest.h"

#include "engine/core/Clock.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsService.h"

namespace Lumo
{

ServicesTest::ServicesTest()
{
    Clock::Simulate(START_TIME);
    Resources::Mount("Data/", data.Path());
    StartServices();
}

ServicesTest::~ServicesTest()
{
    // The objects go while the services still run, as they may use them on their way out.
    FrameLoop::Shutdown();
    Services::Stop();
}

void ServicesTest::Restart()
{
    FrameLoop::Shutdown();
    StartServices();
}

void ServicesTest::StartServices()
{
    Services::Start(profile.Path());
    // Subscribed anew at each start; `events` is not cleared, so it runs on across a Restart.
    Services::Analytics().onEvent.Subscribe(*this, [this](const AnalyticsEvent& event) { events.push_back(event); });
}

} // namespace Lumo
