#pragma once

#include "core/BaseBehaviour.h"
#include "events/EventRemoteData.h"
#include "events/widgets/IQuestItemProgress.h"

#include <span>

namespace Lumo
{

class GUIMarkSpawner;
class Label;

/// The step bar of a quest event: a page of up to four steps, each with a gift. It always starts empty.
class GUIEventProgressController : public BaseBehaviour, public IQuestItemProgress
{
public:
    Ref<GUIMarkSpawner> markSpawner;
    Ref<Label> progressBarText;

    /// The steps shown at that progress. Pages overlap by one step, and the last ends on the last step.
    static std::span<const EventConditionData> PageOf(const EventRemoteData& record, int progress);
    /// Where the bar of that page starts: at the step before it, so that its first stretch is as long as the others
    /// and a count just short of the first mark does not look as though it reached it; at 0 on the first page.
    static int PageFloor(const EventRemoteData& record, int progress);

    void Configure(const EventInstance& eventAtt, QuestItemProgressAction action) override;
    void Animate() override { UpdateProgress(m_CurrentPoint); }
    void UpdateProgress(int currentProgressPoint);

private:
    int m_CurrentPoint = 0;
};

} // namespace Lumo
