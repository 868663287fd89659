/*
 * Finds an event's steps by index or by points and tells whether a reward is due. An index out of
 * range gives null, which `CanGetReward` takes as no.
 */
#include "events/EventRemoteData.h"

namespace Lumo
{

bool EventConditionData::ContainOnlyRewardType(std::string_view type) const
{
    return rewards.size() == 1 && rewards.front().name == type;
}

std::vector<int> EventRemoteData::ProgressPoints() const
{
    std::vector<int> points;
    for (const EventConditionData& step : conditions)
        points.push_back(step.time);
    return points;
}

const EventConditionData* EventRemoteData::Step(int index) const
{
    return index >= 0 && index < StepCount() ? &conditions[index] : nullptr;
}

// Needs steps in ascending order of `time`. With 10, 20 and 30, 25 points give index 1 and 5
// points give -1.
int EventRemoteData::GetEventProgressByPoint(int point) const
{
    int index = StepCount() - 1;
    while (index >= 0 && conditions[index].time > point)
        --index;
    return index;
}

const EventConditionData* EventRemoteData::GetConditionByPoint(int point) const
{
    return Step(GetEventProgressByPoint(point));
}

bool EventRemoteData::CanGetReward(int progress, int progressPoint) const
{
    const EventConditionData* step = Step(progress);
    return step && progressPoint >= step->time;
}

} // namespace Lumo
