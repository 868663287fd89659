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
    Resources::Mount("Data/", m_Data.Path());
    StartServices();
}

ServicesTest::~ServicesTest()
{
    FrameLoop::Shutdown();
    Services::Stop();
}

void ServicesTest::OverrideData(std::string_view path, std::string_view content) const
{
    m_Data.Write(path, content);
}

void ServicesTest::Restart()
{
    FrameLoop::Shutdown();
    StartServices();
}

void ServicesTest::StartServices()
{
    Services::Start(profile.Path());
    Services::Analytics().onEvent.Subscribe(*this, [this](const AnalyticsEvent& event) { events.push_back(event); });
}

} // namespace Lumo
