#pragma once

#include "engine/scene/Scenes.h"
#include "scenario/ScenarioTest.h"
#include "services/Services.h"
#include "services/ads/AdNetwork.h"
#include "services/simulation/Simulation.h"
#include "services/store/Store.h"

#include <gmock/gmock.h>

namespace Lumo
{

/// For scenarios that pass through the store or an ad.
class ServicesScenario : public ScenarioTest, public Tracked
{
protected:
    using enum Simulation::Condition;

    /// The services exist from here on, and no frame has run.
    void SetUp() override { Player(); }

    template <class Service>
    static Simulation& Simulated(Service& service)
    {
        return dynamic_cast<Simulation&>(service);
    }
    void ReachHome() { Do("until text Play"); }
};

} // namespace Lumo
