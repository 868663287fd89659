/*
 * Turns the scheduler's event instances and ended trigger levels into delimited text in the player
 * preferences, and back. `Fields` hands out the values in order and `ReadCommonFields` takes the
 * shared first five, after which each saved form reads its own remainder. Validity is asked for
 * once, at the end, so a reader must take its values before it calls `AllWereRead`. Writers save
 * at once, and loaders log what they reject.
 */
#include "events/SavedEvents.h"

#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/Text.h"
#include "core/Utils.h"
#include "services/Services.h"
#include "services/analytics/CrashLog.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Lumo::SavedEvents
{

namespace
{

/// Reads the values of "1_2.5_0" in turn, and remembers whether any was missing or not what was asked for.
class Fields
{
public:
    explicit Fields(std::string_view text) : m_Values(Text::Split(text, '_')) {}

    bool HasMore() const { return m_Next < m_Values.size(); }
    bool AllWereRead() const { return m_Sound; }

    int Int() { return Checked(Text::ParseInt(Take())); }
    double Double() { return Checked(Text::ParseDouble(Take())); }
    // Only 1 is true; another number, such as 2, reads as false without marking the text as
    // unreadable.
    bool Flag() { return Int() == 1; }
    int Count()
    {
        const int count = Int();
        // A negative count spoils the whole entry, although the value is still returned.
        m_Sound &= count >= 0;
        return count;
    }

private:
    std::string_view Take() { return HasMore() ? m_Values[m_Next++] : std::string_view(); }

    template <class T>
    T Checked(std::optional<T> value)
    {
        // Once false this stays false, so a bad value is still known after later ones read well.
        // The 0 returned in its place lets the reader carry on to the end.
        m_Sound &= value.has_value();
        return value.value_or(0);
    }

    std::vector<std::string> m_Values;
    std::size_t m_Next = 0;
    bool m_Sound = true;
};

/// Both saved forms begin with the same five values.
EventPrefsAttribute ReadCommonFields(std::string_view eventName, Fields& fields)
{
    EventPrefsAttribute eventAtt;
    eventAtt.eventName = eventName;
    // Each call consumes the next value, so these statements must keep the order of the saved
    // text.
    eventAtt.triggeredLevel = fields.Int();
    eventAtt.levelStart = fields.Int();
    eventAtt.startTime = fields.Double();
    // Saved again with the others once they are configured.
    Utils::HoldToNow(eventAtt.startTime, Utils::GetTimeUTCInSecond(), fmt::format("The event {}", eventName));
    eventAtt.duration = fields.Double();
    eventAtt.progress = fields.Count();
    return eventAtt;
}

std::string EndedKey(std::string_view eventName)
{
    return fmt::format("ids_ended_event_{}", eventName);
}

/// An empty value has no entries.
std::vector<std::string> SavedEntries(std::string_view key, char separator)
{
    const std::string text = PlayerPrefUtils::GetString(key);
    return text.empty() ? std::vector<std::string>() : Text::Split(text, separator);
}

void LogUnreadable(std::string_view key, std::string_view entry)
{
    Logger::e("Skipped an unreadable entry of \"{}\": {}", key, entry);
}

} // namespace

std::string ConvertEventPrefsAttributeToString(const EventPrefsAttribute& eventAtt)
{
    // `{:d}` writes the flag as 1 or 0, the form that `Flag` reads. An example is
    // `quest:5_12_1700000000_86400_2_3_1`, with progress 2, 3 points and the event shown.
    return fmt::format("{}:{}_{}_{:.15g}_{:.15g}_{}_{}_{:d}", eventAtt.eventName, eventAtt.triggeredLevel,
                       eventAtt.levelStart, eventAtt.startTime, eventAtt.duration, eventAtt.progress,
                       eventAtt.progressPoint, eventAtt.hasShown);
}

std::optional<EventPrefsAttribute> ParseEventPrefsAttributeByString(std::string_view text)
{
    // The first colon ends the name, so a name may contain `_` but neither `:` nor the `|` that
    // separates entries.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;

    Fields fields(text.substr(colon + 1));
    EventPrefsAttribute eventAtt = ReadCommonFields(text.substr(0, colon), fields);
    eventAtt.progressPoint = fields.Count();
    eventAtt.hasShown = fields.Flag();
    return fields.AllWereRead() ? std::optional(eventAtt) : std::nullopt;
}

void SaveActivedEvents(std::span<const EventInstance> instances)
{
    std::vector<std::string> entries;
    for (const EventInstance& instance : instances)
        entries.push_back(ConvertEventPrefsAttributeToString(*instance));
    // With no instances the key is still written, as an empty text, since `LoadActivedEvents`
    // takes a missing key for an older save.
    SaveAndReport(PlayerPrefConsts::SAVE_ACTIVE_EVENTS, Text::Join(entries, "|"));
}

std::optional<std::vector<EventPrefsAttribute>> LoadActivedEvents()
{
    if (!PlayerPrefUtils::HasKey(PlayerPrefConsts::SAVE_ACTIVE_EVENTS))
        return std::nullopt;

    // The scheduler never saves an event twice for one trigger level: a value that does came from elsewhere, and
    // would have the map announce each copy.
    std::vector<EventPrefsAttribute> saved;
    std::set<std::pair<std::string, int>> seen;
    int repeated = 0;
    for (const std::string& entry : SavedEntries(PlayerPrefConsts::SAVE_ACTIVE_EVENTS, '|'))
    {
        // The unreadable case comes first, as the other branches dereference the result. Of three
        // entries for one event at levels 5, 5 and 9, the first and third are kept and one is
        // counted as repeated.
        if (const auto eventAtt = ParseEventPrefsAttributeByString(entry); !eventAtt)
            LogUnreadable(PlayerPrefConsts::SAVE_ACTIVE_EVENTS, entry);
        else if (seen.emplace(eventAtt->eventName, eventAtt->triggeredLevel).second)
            saved.push_back(*eventAtt);
        else
            ++repeated;
    }
    if (repeated > 0)
        Logger::e("Left out {} entries of \"{}\" that repeat an event and its level", repeated,
                  PlayerPrefConsts::SAVE_ACTIVE_EVENTS);
    return saved;
}

std::optional<EventPrefsAttribute> LoadLegacyEvent(const std::string& eventName, int triggeredLevel)
{
    const std::string key = fmt::format("event_{}_{}", eventName, triggeredLevel);
    const std::string text = PlayerPrefUtils::GetString(key);
    if (text.empty())
        return std::nullopt;

    Fields fields(text);
    EventPrefsAttribute eventAtt = ReadCommonFields(eventName, fields);
    // The last three values may be absent, and they come in another order than in the shared key.
    // With only five values the flags are false and the points 0, but a value that is present must
    // still be readable.
    eventAtt.hasShown = fields.HasMore() && fields.Flag();
    eventAtt.hasEnded = fields.HasMore() && fields.Flag();
    eventAtt.progressPoint = fields.HasMore() ? fields.Count() : 0;
    if (fields.AllWereRead())
        return eventAtt;
    LogUnreadable(key, text);
    return std::nullopt;
}

void SaveEndedEventIds(std::string_view eventName, std::span<const int> triggerLevels)
{
    // Replaces the whole list of that event, so the caller has to pass the earlier levels too.
    PlayerPrefUtils::SetString(EndedKey(eventName), Text::Join(triggerLevels, ","));
    PlayerPrefUtils::Save();
}

std::vector<int> ParseEndedEventIdsByName(std::string_view eventName)
{
    const std::string key = EndedKey(eventName);
    std::vector<int> levels;
    for (const std::string& entry : SavedEntries(key, ','))
    {
        if (const auto level = Text::ParseInt(entry))
            levels.push_back(*level);
        else
            LogUnreadable(key, entry);
    }
    // The text `7,x,3` gives 3 and 7, with `x` logged.
    std::ranges::sort(levels);
    return levels;
}

void SaveAndReport(std::string_view key, std::string_view text)
{
    PlayerPrefUtils::SetString(key, text);
    PlayerPrefUtils::Save();
    Services::Crashes().SetCustomKey(key, text);
}

} // namespace Lumo::SavedEvents
