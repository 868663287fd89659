#pragma once

#include "events/EventPrefsAttribute.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The scheduler's state in the stored settings. An entry that cannot be read is logged and skipped; the others load.
namespace Lumo::SavedEvents
{

/// "name:triggeredLevel_levelStart_startTime_duration_progress_progressPoint_hasShown"
std::string ConvertEventPrefsAttributeToString(const EventPrefsAttribute& eventAtt);
/// Only the saved fields are filled in: the rest comes from the event's record.
std::optional<EventPrefsAttribute> ParseEventPrefsAttributeByString(std::string_view text);

void SaveActivedEvents(std::span<const EventInstance> instances);
/// None for a save from before the instances shared one key.
std::optional<std::vector<EventPrefsAttribute>> LoadActivedEvents();
/// An instance of such an older save, which kept a key for each.
std::optional<EventPrefsAttribute> LoadLegacyEvent(const std::string& eventName, int triggeredLevel);

void SaveEndedEventIds(std::string_view eventName, std::span<const int> triggerLevels);
/// Ascending.
std::vector<int> ParseEndedEventIdsByName(std::string_view eventName);

/// Saves the text, and attaches it to crash reports under the same key.
void SaveAndReport(std::string_view key, std::string_view text);

} // namespace Lumo::SavedEvents
