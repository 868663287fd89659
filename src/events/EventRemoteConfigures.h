#pragma once

#include "events/EventPrefsAttribute.h"
#include "events/EventRemoteData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

using EventRecord = std::shared_ptr<const EventRemoteData>;

/// The live-event scheduler. It starts an event when the player has won one of its trigger levels, ends it by time or
/// by completion, and remembers what has ended so that it never comes back. Every getter gives none without a match.
class EventRemoteConfigures
{
public:
    /// Every record of the document, in its order.
    std::vector<EventRecord> configures;
    /// The running instances, in the order in which the map presents them.
    std::vector<EventInstance> activeEvents;
    /// The instances whose time ran out during this run, until their end notice takes them out.
    std::vector<EventInstance> justEndedEvents;

    /// Takes the records that are switched on, by priority, and loads what has ended. Once, after parsing.
    void ConfigureAndSortAvailableEvents();
    /// Rebuilds `activeEvents` from the saved ones, ends and starts what is due, and saves the result.
    void ConfigureActiveEvents();
    void SaveActivedEvents() const;

    EventInstance GetEventAttributeByName(std::string_view eventName) const;
    EventInstance GetTreasureHuntEvent() const;
    EventInstance GetClimbTreeEvent() const;
    EventInstance GetTournamentEvent() const;
    EventInstance GetCollectStarsEvent() const;
    EventInstance GetDailyQuestEvent() const;
    /// Its `progressPoint` is the coins in the bank.
    EventInstance GetPiggyBankEvent() const;
    EventInstance GetMoneyTreeEvent() const;
    EventInstance GetUnlockLevelEventAttribute() const;
    EventInstance GetStreakEventAttribute() const;
    EventInstance GetEventSaveBabiesAttribute() const;
    EventInstance GetLevelRushEventAttribute() const;
    /// The streak that a win of this level would advance.
    EventInstance GetStreakEventByLevel(int level) const;
    bool CheckIfActivedEventsContain(std::string_view eventName) const;

    EventRecord GetEventByAttribute(const EventPrefsAttribute& eventAtt) const;
    EventRecord GetEventByAttribute(const EventInstance& eventAtt) const;
    EventRecord GetFirstEventByEventName(std::string_view eventName) const;

    /// -1 when none of that name has ended.
    int GetHighestLevelOfEndedEvent(std::string_view eventName) const;
    bool CheckIfIsEndedEvent(std::string_view eventName, int triggeredLevel) const;
    void AddEndedEvent(const std::string& eventName, int triggeredLevel);

    static EventInstance InitializeEventAtt(const EventRemoteData& eventData, int triggeredLevel, int levelStart);
    /// The next two events at most that the player could buy early, the nearest first.
    std::vector<EventInstance> FindUpComingEvents() const;
    /// Does nothing when an event of that name already runs.
    void UnlockUpComingEvent(const EventInstance& eventAtt);

private:
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    std::vector<EventInstance> GetActivedEvents() const;
    void HandleJustEndedEvents();
    /// The priority group that has its turn; `ALWAYS_ELIGIBLE` when none has.
    int RunningGroup() const;
    bool CanStart(const EventRemoteData& record, int triggerLevel) const;
    void StartValidEventsWithPriority(int priority, int highestPlayedLevel);
    EventInstance FindHighestValidTriggeredLevelEvent(int highestPlayedLevel) const;
    void SortActivedEventsByEventNamePriority();

    /// The records that are switched on, by ascending priority.
    std::vector<EventRecord> availableEvents;
    ByName<std::vector<int>> endedEventsDictionary;
};

} // namespace Lumo
