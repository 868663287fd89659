#pragma once

#include "events/EventRemoteConfigures.h"

// Shorthands for the screens that show events.
namespace Lumo
{

/// The scheduler of the configuration in use.
EventRemoteConfigures& LiveEvents();

/// Treasure hunt, climb tree and tournament.
bool IsSideMapEvent(std::string_view eventName);
/// The running event of the selected level mode, if that is a side map's.
EventInstance SelectedSideMapEvent();

/// The points that complete the event; 0 for one without steps.
int LastStepTime(const EventRemoteData& record);
/// The points of the step that is being worked toward, or else of the last.
int CurrentStepTime(const EventRemoteData& record, int progress);
/// Notes, and saves, that the map has presented the event.
void MarkShown(EventPrefsAttribute& event);
/// On the player's own clock.
double SecondsToMidnight();

} // namespace Lumo
