#pragma once

#include "events/EventRewardData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

/// One step of an event.
struct EventConditionData
{
    std::string action;
    /// The points that reach this step.
    int time = 0;
    bool canDoubleReward = false;
    /// In coins.
    int payToSkipProgressPrize = 0;
    std::vector<EventRewardData> rewards;

    bool ContainOnlyRewardType(std::string_view type) const;
};

/// One configured event: when it starts, how long it runs and what its steps pay.
struct EventRemoteData
{
    /// Such an event runs whichever priority group has its turn.
    static constexpr int ALWAYS_ELIGIBLE = -1;

    std::string name;
    /// 0 switches the event off.
    int state = 0;
    /// In document order.
    std::vector<int> triggerLevels;
    /// In seconds; negative for no time limit.
    double duration = 0;
    /// Seconds between two steps of the daily quest, and the coins that skip them.
    double waitingTimeForNextProgress = 0;
    int payToSkipWaitingNextProgressPrize = 0;
    /// From 0 up, a group of events that run only with each other. Below `ALWAYS_ELIGIBLE` the event never starts.
    int priority = 0;
    std::string levelFileNamePrefix;
    /// The product that starts the event early.
    std::string unlockProductId;
    /// The steps, by ascending `time`.
    std::vector<EventConditionData> conditions;

    int StepCount() const { return int(conditions.size()); }
    /// The `time` of each step, in order.
    std::vector<int> ProgressPoints() const;
    /// None for an index outside the steps.
    const EventConditionData* Step(int index) const;
    /// The index of the last step that the points reach; -1 before the first.
    int GetEventProgressByPoint(int point) const;
    const EventConditionData* GetConditionByPoint(int point) const;
    bool CanGetReward(int progress, int progressPoint) const;
};

} // namespace Lumo
