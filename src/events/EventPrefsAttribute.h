#pragma once

#include "events/EventRewardData.h"

#include <memory>
#include <string>
#include <vector>

namespace Lumo
{

/// One running instance of an event. Whoever changes it calls `EventRemoteConfigures::SaveActivedEvents`.
struct EventPrefsAttribute
{
    std::string eventName;
    int priority = 0;
    int triggeredLevel = 0;
    /// The last level counted: only a win above it advances the event.
    int levelStart = 0;
    /// UTC seconds since 1970.
    double startTime = 0;
    /// In seconds; negative for no time limit.
    double duration = 0;
    /// The number of steps already rewarded, and so the index of the current one.
    int progress = 0;
    int progressPoint = 0;
    /// The current step's, as of the last time that the scheduler configured the events.
    std::string action;
    std::vector<EventRewardData> rewards;
    /// The map has announced it.
    bool hasShown = false;
    bool hasEnded = false;
};

/// The scheduler rebuilds its instances, so whatever shows one shares its ownership.
using EventInstance = std::shared_ptr<EventPrefsAttribute>;

} // namespace Lumo
