/*
 * Shows a page of an event's steps on a marked bar, with the points so far as text. PageOf picks
 * the steps, and PageFloor gives the points at which that page begins. Configure hands both to the
 * marks and subscribes to the bar, so it has to run before UpdateProgress sets the bar moving.
 */
#include "events/widgets/GUIEventProgressController.h"

#include "engine/ui/Label.h"
#include "events/LiveEvents.h"
#include "events/widgets/GUIMarkSpawner.h"
#include "ui/widgets/GUICustomMarkProgress.h"

#include <fmt/core.h>

namespace Lumo
{

// Pages overlap by one step. With 6 steps, progress 0 to 2 shows steps 0 to 3, and progress 3
// would start at 3 but is pulled back to 2 to keep the page full. The span points into the record,
// which has to outlive it.
std::span<const EventConditionData> GUIEventProgressController::PageOf(const EventRemoteData& record, int progress)
{
    constexpr int PAGE = 4;
    const int size = std::min(record.StepCount(), PAGE);
    const int first = std::clamp(progress / (PAGE - 1) * (PAGE - 1), 0, record.StepCount() - size);
    return std::span(record.conditions).subspan(first, size);
}

// With steps at 5, 10, 15, 20, 25 and 30, a page starting at index 2 has a floor of 10, the time
// of the step before it.
int GUIEventProgressController::PageFloor(const EventRemoteData& record, int progress)
{
    const auto first = PageOf(record, progress).data() - record.conditions.data();
    return first > 0 ? record.conditions[std::size_t(first) - 1].time : 0;
}

void GUIEventProgressController::Configure(const EventInstance& event, QuestItemProgressAction)
{
    m_IsAnimating = false;
    const EventRecord record = LiveEvents().GetEventByAttribute(event);
    if (!record)
        return;
    m_CurrentPoint = event->progressPoint;
    progressBarText->SetText(fmt::format("{}/{}", m_CurrentPoint, CurrentStepTime(*record, event->progress)));

    std::vector<int> points;
    for (const EventConditionData& step : PageOf(*record, event->progress))
        points.push_back(step.time);
    markSpawner->Configure(points, 0, PageFloor(*record, event->progress));

    GUICustomMarkProgress& bar = *markSpawner->progressBar;
    bar.onPassMark.Subscribe(*markSpawner, &GUIMarkSpawner::HandleProgressPassMark);
    bar.onAnimateCompleted.SubscribeOnce(*this, [this](int nextMark) {
        markSpawner->HandleProgressAnimateCompleted(nextMark);
        m_IsAnimating = false;
    });
}

void GUIEventProgressController::UpdateProgress(int currentProgressPoint)
{
    m_IsAnimating = true;
    markSpawner->progressBar->UpdateProgress(currentProgressPoint);
}

} // namespace Lumo
