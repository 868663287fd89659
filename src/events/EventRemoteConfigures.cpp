/*
 * Decides which live events run, from the records, the player's highest level, the saved instances
 * and the clock. `ConfigureAndSortAvailableEvents` has to come first, since everything else looks
 * records up in `availableEvents` and past endings in `endedEventsDictionary`.
 * `ConfigureActiveEvents` then loads the saved instances, retires those that are over, starts new
 * ones and saves the list. Events in priority groups take turns, one group at a time, while
 * always-eligible ones run beside any group. `FindUpComingEvents` looks ahead without starting
 * anything, and `UnlockUpComingEvent` adds one of its finds to the running list.
 */
#include "events/EventRemoteConfigures.h"

#include "core/Const.h"
#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/Utils.h"
#include "events/SavedEvents.h"
#include "events/piggy_bank/PiggyBankSavings.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace Lumo
{

namespace
{

using namespace Const;

// Besides the order, this is the list of names whose ended levels are loaded. A name missing here
// would sort last, and its ended levels would not be read back, so it could start again in a later
// run.
constexpr std::array<std::string_view, 11> PRESENTATION_ORDER = {
    RM_EVENT_NAME_PIGGY_BANK,    RM_EVENT_NAME_MONEY_TREE,   RM_EVENT_NAME_HOT_STREAK,    RM_EVENT_NAME_SAVE_BABIES,
    RM_EVENT_NAME_COLLECT_STARS, RM_EVENT_NAME_CLIMB_TREE,   RM_EVENT_NAME_TREASURE_HUNT, RM_EVENT_NAME_TOURNAMENT,
    RM_EVENT_NAME_LEVEL_RUSH,    RM_EVENT_NAME_UNLOCK_LEVEL, RM_EVENT_NAME_DAILY_QUESTS};

// Has two uses: the priority of records that belong to no group, and the answer of `RunningGroup`
// when no group has its turn.
constexpr int ALWAYS_ELIGIBLE = EventRemoteData::ALWAYS_ELIGIBLE;
/// An event of priority 0 has its turn to itself; from here up, a whole group runs together.
constexpr int FIRST_SHARED_GROUP = 1;
// `EventLayouts::BuildUpComingStrip` makes the same number of icons, so the two should change
// together.
constexpr std::size_t MAX_UPCOMING_EVENTS = 2;

bool Lists(const std::vector<int>& levels, int level)
{
    return std::ranges::find(levels, level) != levels.end();
}

// The test keeps a view of the name, not a copy, so the text must outlive it. It also reads
// through each instance, so the list must hold no nulls.
auto Named(std::string_view name)
{
    return [name](const EventInstance& instance) { return instance->eventName == name; };
}

// Gives null when nothing passes the test, so `Item` has to be a pointer type such as the shared
// pointers used here.
template <class Item, class Test>
Item FirstThat(const std::vector<Item>& items, Test test)
{
    const auto found = std::ranges::find_if(items, test);
    return found == items.end() ? nullptr : *found;
}

/// Fills in what is not saved. A streak carries the rewards of the last step reached, any other event those of the
/// step that it is working toward.
void DeriveFromRecord(EventPrefsAttribute& eventAtt, const EventRemoteData& record)
{
    // With 5 steps, a streak at progress 3 takes step 2, and at progress 7 it takes min(7, 5) - 1
    // = 4, the last one. Another event at progress 3 takes step 3; at progress 5 there is no such
    // step, and its rewards and action stay as they were.
    int index = eventAtt.progress;
    if (record.name == RM_EVENT_NAME_HOT_STREAK && index > 0)
        index = std::min(index, record.StepCount()) - 1;

    eventAtt.priority = record.priority;
    if (const EventConditionData* step = record.Step(index))
    {
        eventAtt.rewards = step->rewards;
        eventAtt.action = step->action;
    }
}

/// Of each name, the latest trigger level that the player has reached among all its records; the latest first.
std::set<int, std::greater<>> LatestTriggersReached(const std::vector<EventRecord>& records, int highestPlayedLevel)
{
    // The keys are views of the names inside the records, which `records` keeps alive for the
    // whole call.
    std::map<std::string_view, std::vector<int>> reachedByName;
    for (const EventRecord& record : records)
        for (const int level : record->triggerLevels)
            if (level <= highestPlayedLevel)
                reachedByName[record->name].push_back(level);

    std::set<int, std::greater<>> levels;
    // No list here is empty, because a name enters the map only together with a level. That
    // matters, as `max` needs at least one element. Names that share a latest level give a single
    // entry in the set.
    for (const auto& [name, reached] : reachedByName)
        levels.insert(std::ranges::max(reached));
    return levels;
}

std::string Describe(const EventPrefsAttribute& eventAtt)
{
    return fmt::format("{} : level {}: progress {} : progress point: {}", eventAtt.eventName, eventAtt.triggeredLevel,
                       eventAtt.progress, eventAtt.progressPoint);
}

// A negative duration never expires. The limit itself still counts as running: with a duration of
// 3600, the event is over once more than 3600 seconds have passed.
bool HasExpired(const EventPrefsAttribute& eventAtt)
{
    return eventAtt.duration >= 0 && Utils::GetTimeUTCInSecond() - eventAtt.startTime > eventAtt.duration;
}

// With 5 steps, progress 5 means that all are rewarded. Events without a time limit and the streak
// are never completed this way; the streak goes on until its time runs out.
bool IsCompleted(const EventPrefsAttribute& eventAtt, const EventRemoteData& record)
{
    return eventAtt.duration >= 0 && eventAtt.eventName != RM_EVENT_NAME_HOT_STREAK &&
           eventAtt.progress >= record.StepCount();
}

} // namespace

void EventRemoteConfigures::ConfigureAndSortAvailableEvents()
{
    availableEvents.clear();
    for (const EventRecord& record : configures)
        if (record->state != 0)
            availableEvents.push_back(record);
    // Stable, so records of equal priority keep the document's order. The lookups take the first
    // match, and so depend on this order.
    std::ranges::stable_sort(availableEvents, {}, &EventRemoteData::priority);

    endedEventsDictionary.clear();
    for (const std::string_view name : PRESENTATION_ORDER)
        endedEventsDictionary.emplace(name, SavedEvents::ParseEndedEventIdsByName(name));
}

// The order of the steps matters. What is over goes first, so that a group whose last event has
// ended gives up its turn before the running group is worked out. Sorting and saving come last,
// when the list is final.
void EventRemoteConfigures::ConfigureActiveEvents()
{
    const int highestLevel = DataManager::GetHighestLevel();
    // These are new objects made from the save. Changes that were not saved are lost, and whoever
    // still holds an instance from before holds one that is no longer in the list.
    activeEvents = GetActivedEvents();
    HandleJustEndedEvents();

    int group = RunningGroup();
    StartValidEventsWithPriority(ALWAYS_ELIGIBLE, highestLevel);
    if (group == ALWAYS_ELIGIBLE)
    {
        if (const EventInstance opener = FindHighestValidTriggeredLevelEvent(highestLevel))
        {
            // The opener joins the list before the rest of its group starts, so that its name
            // counts as running and is not started twice.
            activeEvents.push_back(opener);
            group = opener->priority;
        }
    }
    // With an opener of priority 1, all the due events of group 1 start now. A group that was
    // already running also takes in members that have become due since. Priority 0 stops at its
    // single event.
    if (group >= FIRST_SHARED_GROUP)
        StartValidEventsWithPriority(group, highestLevel);

    SortActivedEventsByEventNamePriority();
    // Done before the save, so that anything this changes in the instance is saved with it.
    if (const EventInstance bank = GetPiggyBankEvent())
        PiggyBankSavings::TakeIn(*bank);
    SaveActivedEvents();
    for (const EventInstance& instance : activeEvents)
        Logger::d("Activating Event: {} : priority: {}", Describe(*instance), instance->priority);
}

void EventRemoteConfigures::SaveActivedEvents() const
{
    SavedEvents::SaveActivedEvents(activeEvents);
}

// Once a saved list loads, even an empty one, the legacy entries are not looked at. They are read
// only when there is no list, and `ConfigureActiveEvents` then saves what they gave as a list.
std::vector<EventInstance> EventRemoteConfigures::GetActivedEvents() const
{
    std::vector<EventInstance> instances;
    if (auto saved = SavedEvents::LoadActivedEvents())
    {
        for (EventPrefsAttribute& eventAtt : *saved)
        {
            const EventRecord record = GetEventByAttribute(eventAtt);
            if (!record)
            {
                // Switched off, or no longer started at that level.
                if (eventAtt.eventName == RM_EVENT_NAME_PIGGY_BANK)
                    PiggyBankSavings::KeepAside(eventAtt);
                continue;
            }
            if (eventAtt.eventName == RM_EVENT_NAME_DAILY_QUESTS)
            {
                // Its popup takes the rewards from the record's steps.
                eventAtt.levelStart = 0;
                eventAtt.priority = record->priority;
            }
            else
                DeriveFromRecord(eventAtt, *record);
            instances.push_back(std::make_shared<EventPrefsAttribute>(eventAtt));
        }
        return instances;
    }

    // Legacy entries are stored one for each name and trigger level, so every pair that the
    // records allow is tried.
    for (const EventRecord& record : availableEvents)
        for (const int level : record->triggerLevels)
            if (auto legacy = SavedEvents::LoadLegacyEvent(record->name, level); legacy && !legacy->hasEnded)
            {
                DeriveFromRecord(*legacy, *record);
                instances.push_back(std::make_shared<EventPrefsAttribute>(*legacy));
            }
    return instances;
}

void EventRemoteConfigures::HandleJustEndedEvents()
{
    // Runs backwards because erasing shifts the later elements down; the indices still to be
    // visited stay valid.
    for (int i = int(activeEvents.size()) - 1; i >= 0; --i)
    {
        // A copy of the pointer, not a reference into the list: the instance is still needed after
        // it has been erased.
        const EventInstance instance = activeEvents[i];
        const EventRecord record = GetEventByAttribute(instance);
        if (!record)
            continue;

        const bool expired = HasExpired(*instance);
        const bool completed = IsCompleted(*instance, *record);
        // Only an expired event is queued for an end notice. One that was completed in time leaves
        // the list without it.
        if (expired)
        {
            justEndedEvents.push_back(instance);
            Logger::e("Ended Event: {}", Describe(*instance));
        }
        if (completed)
            Logger::e("Completed Event: {}", Describe(*instance));
        if (expired || completed)
        {
            if (instance->eventName == RM_EVENT_NAME_PIGGY_BANK)
                PiggyBankSavings::KeepAside(*instance);
            activeEvents.erase(activeEvents.begin() + i);
            AddEndedEvent(instance->eventName, instance->triggeredLevel);
        }
    }
}

// The first instance from a group speaks for all, since only one group runs at a time. The
// priority is read from the record, and instances outside the groups are passed over.
int EventRemoteConfigures::RunningGroup() const
{
    for (const EventInstance& instance : activeEvents)
        if (const EventRecord record = GetEventByAttribute(instance); record && record->priority >= 0)
            return record->priority;
    return ALWAYS_ELIGIBLE;
}

// After an ending at level 30, triggers at 20 and 30 are refused and one at 50 is allowed. The
// second test covers a level that ended before the last one stored: with 30 and then 20 stored, 30
// is above 20 but has still ended.
bool EventRemoteConfigures::CanStart(const EventRemoteData& record, int triggerLevel) const
{
    return triggerLevel > GetHighestLevelOfEndedEvent(record.name) && !CheckIfIsEndedEvent(record.name, triggerLevel);
}

/// Of each name that is not running, the one at the highest trigger level that is reached and has not ended.
void EventRemoteConfigures::StartValidEventsWithPriority(int priority, int highestPlayedLevel)
{
    // Kept apart from `activeEvents` until the end, so that records of the same name can compete
    // here without the first one counting as running.
    std::vector<EventInstance> starting;
    for (const EventRecord& record : availableEvents)
    {
        if (record->priority != priority || CheckIfActivedEventsContain(record->name))
            continue;

        const auto& levels = record->triggerLevels;
        // Needs the trigger levels in ascending order. With levels 10, 20, 40 and a highest level
        // of 25, this finds 40 and the one before it, 20, is the trigger. If nothing is reached,
        // or the list is empty, it equals `begin` and there is no level to step back to.
        const auto firstUnreached = std::ranges::find_if(levels, [&](int level) { return level > highestPlayedLevel; });
        if (firstUnreached == levels.begin())
            continue;
        const int level = *std::prev(firstUnreached);
        // Another record of the same name may already have been picked. It gives way only to a
        // higher level; on a tie the earlier record stays.
        const EventInstance rival = FirstThat(starting, Named(record->name));
        if (!CanStart(*record, level) || (rival && rival->triggeredLevel >= level))
            continue;
        // Without a rival this looks for null, which the list never holds, and so removes nothing.
        std::erase(starting, rival);
        starting.push_back(InitializeEventAtt(*record, level, highestPlayedLevel));
    }
    activeEvents.insert(activeEvents.end(), starting.begin(), starting.end());
}

/// The event that opens the next group's turn: the one triggered most recently, the lower priority number on a tie.
EventInstance EventRemoteConfigures::FindHighestValidTriggeredLevelEvent(int highestPlayedLevel) const
{
    // If one name last triggered at 30 and another at 45, level 45 is tried first. Within a level
    // the records come by ascending priority, which settles ties. Always-eligible records add
    // levels as well, but the test on priority keeps them from opening a turn.
    for (const int level : LatestTriggersReached(availableEvents, highestPlayedLevel))
        for (const EventRecord& record : availableEvents)
            if (record->priority >= 0 && Lists(record->triggerLevels, level) && CanStart(*record, level))
                return InitializeEventAtt(*record, level, highestPlayedLevel);
    return nullptr;
}

void EventRemoteConfigures::SortActivedEventsByEventNamePriority()
{
    // The key is the position in the array, so the piggy bank, at 0, comes before the streak, at
    // 2. A name that is not found gets the end position and goes last.
    std::ranges::stable_sort(activeEvents, {}, [](const EventInstance& instance) {
        return std::ranges::find(PRESENTATION_ORDER, instance->eventName);
    });
}

EventInstance EventRemoteConfigures::InitializeEventAtt(const EventRemoteData& eventData, int triggeredLevel,
                                                        int levelStart)
{
    auto instance = std::make_shared<EventPrefsAttribute>();
    instance->eventName = eventData.name;
    instance->triggeredLevel = triggeredLevel;
    // An event with levels of its own counts them from the first.
    instance->levelStart = Utils::IsSpecialQuestEvent(eventData.name) ? 0 : levelStart;
    instance->startTime = Utils::GetTimeUTCInSecond();
    instance->duration = eventData.duration;
    if (eventData.name == RM_EVENT_NAME_UNLOCK_LEVEL)
    {
        // Its steps are levels, and those already passed pay nothing.
        instance->progressPoint = levelStart;
        // With steps at levels 20, 40 and 60 and a start at 45, the last step passed has index 1,
        // so progress begins at 2, the step at 60. A start at 10 has passed none: -1 + 1 gives 0.
        instance->progress = eventData.GetEventProgressByPoint(levelStart) + 1;
    }
    // Comes after `progress` is set, because that decides which step's rewards are copied.
    DeriveFromRecord(*instance, eventData);
    return instance;
}

std::vector<EventInstance> EventRemoteConfigures::FindUpComingEvents() const
{
    const int highestLevel = DataManager::GetHighestLevel();
    const int runningGroup = RunningGroup();
    // When no group has its turn, the preview looks at the first shared group.
    const int group = runningGroup == ALWAYS_ELIGIBLE ? FIRST_SHARED_GROUP : runningGroup;
    // Without a switched-on record in that group nothing is offered, not even the always-eligible
    // events.
    if (std::ranges::count(availableEvents, group, &EventRemoteData::priority) == 0)
        return {};

    std::vector<EventInstance> upcoming;
    for (const int priority : {group, ALWAYS_ELIGIBLE})
        for (const EventRecord& record : availableEvents)
        {
            if (record->priority != priority || CheckIfActivedEventsContain(record->name) ||
                Utils::IsSpecialQuestEvent(record->name))
                continue;

            const EventInstance rival = FirstThat(upcoming, Named(record->name));
            // Takes the nearest level still ahead, one for each name. With a highest level of 25,
            // levels 10, 30, 50 give 30. A second record of that name with a level 28 would
            // replace it, while one whose next level is 35 would not.
            const auto next = std::ranges::find_if(record->triggerLevels, [&](int level) {
                return level > highestLevel && (!rival || level < rival->triggeredLevel);
            });
            if (next == record->triggerLevels.end())
                continue;
            std::erase(upcoming, rival);
            upcoming.push_back(InitializeEventAtt(*record, *next, highestLevel));
        }

    // Sorted before the cut below, so that the nearest ones are those that stay.
    std::ranges::stable_sort(upcoming, {}, &EventPrefsAttribute::triggeredLevel);
    for (const EventInstance& instance : upcoming)
        Logger::d("Up Coming Event: {} : priority: {}", Describe(*instance), instance->priority);
    // The minimum keeps `resize` from growing a short list, which would fill it up with null
    // instances.
    upcoming.resize(std::min(upcoming.size(), MAX_UPCOMING_EVENTS));
    return upcoming;
}

// The trigger level of such an event may still be ahead of the player. It survives the next load
// all the same, because `GetActivedEvents` only asks whether a record lists that level, not
// whether it is reached.
void EventRemoteConfigures::UnlockUpComingEvent(const EventInstance& eventAtt)
{
    if (!eventAtt || CheckIfActivedEventsContain(eventAtt->eventName))
        return;
    activeEvents.push_back(eventAtt);
    if (eventAtt->eventName == RM_EVENT_NAME_PIGGY_BANK)
        PiggyBankSavings::TakeIn(*eventAtt);
    SaveActivedEvents();
}

// Reads the last level stored, which is the highest as long as events end in ascending order of
// level.
int EventRemoteConfigures::GetHighestLevelOfEndedEvent(std::string_view eventName) const
{
    const auto ended = endedEventsDictionary.find(eventName);
    return ended == endedEventsDictionary.end() || ended->second.empty() ? -1 : ended->second.back();
}

bool EventRemoteConfigures::CheckIfIsEndedEvent(std::string_view eventName, int triggeredLevel) const
{
    const auto ended = endedEventsDictionary.find(eventName);
    return ended != endedEventsDictionary.end() && Lists(ended->second, triggeredLevel);
}

void EventRemoteConfigures::AddEndedEvent(const std::string& eventName, int triggeredLevel)
{
    // A level is stored once, however often its ending is reported. The lists of all names are
    // then written again, not just the changed one.
    if (!CheckIfIsEndedEvent(eventName, triggeredLevel))
        endedEventsDictionary[eventName].push_back(triggeredLevel);
    for (const auto& [name, levels] : endedEventsDictionary)
        SavedEvents::SaveEndedEventIds(name, levels);
}

// The name alone is not enough, because several records may share it; the trigger level tells them
// apart. Gives null when the record is switched off or no longer lists the level.
EventRecord EventRemoteConfigures::GetEventByAttribute(const EventPrefsAttribute& eventAtt) const
{
    return FirstThat(availableEvents, [&](const EventRecord& record) {
        return record->name == eventAtt.eventName && Lists(record->triggerLevels, eventAtt.triggeredLevel);
    });
}

EventRecord EventRemoteConfigures::GetEventByAttribute(const EventInstance& eventAtt) const
{
    return eventAtt ? GetEventByAttribute(*eventAtt) : nullptr;
}

// The first by priority, which need not be the record behind a running instance of that name. For
// that one, use `GetEventByAttribute`.
EventRecord EventRemoteConfigures::GetFirstEventByEventName(std::string_view eventName) const
{
    return FirstThat(availableEvents, [&](const EventRecord& record) { return record->name == eventName; });
}

// One match is enough, since both ways of starting an event skip a name that already runs.
EventInstance EventRemoteConfigures::GetEventAttributeByName(std::string_view eventName) const
{
    return FirstThat(activeEvents, Named(eventName));
}

bool EventRemoteConfigures::CheckIfActivedEventsContain(std::string_view eventName) const
{
    return GetEventAttributeByName(eventName) != nullptr;
}

EventInstance EventRemoteConfigures::GetStreakEventByLevel(int level) const
{
    const EventInstance streak = GetStreakEventAttribute();
    // A streak whose `levelStart` is 12 is given for level 13 but not for 12, so replaying a
    // counted level does not advance it.
    return streak && streak->levelStart < level ? streak : nullptr;
}

EventInstance EventRemoteConfigures::GetTreasureHuntEvent() const
{
    return GetEventAttributeByName(RM_EVENT_NAME_TREASURE_HUNT);
}

EventInstance EventRemoteConfigures::GetClimbTreeEvent() const
{
    return GetEventAttributeByName(RM_EVENT_NAME_CLIMB_TREE);
}

EventInstance EventRemoteConfigures::GetTournamentEvent() const
{
    return GetEventAttributeByName(RM_EVENT_NAME_TOURNAMENT);
}

EventInstance EventRemoteConfigures::GetCollectStarsEvent() const
{
    return GetEventAttributeByName(RM_EVENT_NAME_COLLECT_STARS);
}

EventInstance EventRemoteConfigures::GetDailyQuestEvent() const
{
    return GetEventAttributeByName(RM_EVENT_NAME_DAILY_QUESTS);
}

EventInstance EventRemoteConfigures::GetPiggyBankEvent() const
{
    return GetEventAttributeByName(RM_EVENT_NAME_PIGGY_BANK);
}

EventInstance EventRemoteConfigures::GetMoneyTreeEvent() const
{
    return GetEventAttributeByName(RM_EVENT_NAME_MONEY_TREE);
}

EventInstance EventRemoteConfigures::GetUnlockLevelEventAttribute() const
{
    return GetEventAttributeByName(RM_EVENT_NAME_UNLOCK_LEVEL);
}

EventInstance EventRemoteConfigures::GetStreakEventAttribute() const
{
    return GetEventAttributeByName(RM_EVENT_NAME_HOT_STREAK);
}

EventInstance EventRemoteConfigures::GetEventSaveBabiesAttribute() const
{
    return GetEventAttributeByName(RM_EVENT_NAME_SAVE_BABIES);
}

EventInstance EventRemoteConfigures::GetLevelRushEventAttribute() const
{
    return GetEventAttributeByName(RM_EVENT_NAME_LEVEL_RUSH);
}

} // namespace Lumo
