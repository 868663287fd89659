/*
 * Shows up to five levels of a side map on a marked bar. Configure picks the levels, places the
 * gifts and sets where the bar starts, and Animate then runs it to the event's points.
 * m_IsAnimating stays set until the bar reports that it is done.
 */
#include "events/widgets/GUIDungeon_ProgressController.h"

#include "events/LiveEvents.h"
#include "events/widgets/GUIMarkSpawner.h"
#include "ui/widgets/GUICustomMarkProgress.h"

namespace Lumo
{

void GUIDungeon_ProgressController::Configure(const EventInstance& event, QuestItemProgressAction action)
{
    constexpr std::string_view GIFTS[] = {"icons/gift_green", "icons/gift_blue", "icons/gift_red", "icons/gift_violet",
                                          "icons/gift_gold"};
    constexpr int MOST_MARKS = std::size(GIFTS);

    m_IsAnimating = false;
    const EventRecord record = LiveEvents().GetEventByAttribute(event);
    if (!record)
        return;
    m_CurrentPoint = event->progressPoint;

    const int last = std::max(LastStepTime(*record), 0);
    const int count = std::min(last, MOST_MARKS);
    std::vector<int> levels(count);
    // With 10 levels, up to 5 points show levels 1 to 5, and more show 6 to 10. With 3 levels,
    // before is 0 either way.
    const int before = m_CurrentPoint > last - MOST_MARKS ? last - count : 0;
    for (int i = 0; i < count; ++i)
        levels[i] = before + i + 1;

    using enum QuestItemProgressAction;
    markSpawner->Configure(levels, action == DO_NOTHING          ? m_CurrentPoint
                                   : action == ANIMATE_FROM_LAST ? m_StartPoint
                                                                 : 0);
    for (int i = 0; i < count; ++i)
    {
        const bool pays = std::ranges::count(record->conditions, levels[i], &EventConditionData::time) > 0;
        // Gifts are matched from the end, so the last mark gets gold if it pays. Three marks draw
        // on red, violet and gold.
        markSpawner->Mark(i + 1).Configure(levels[i], pays ? GIFTS[MOST_MARKS - count + i] : "");
    }
    markSpawner->progressBar->onAnimateCompleted.SubscribeOnce(*this, [this](int) { m_IsAnimating = false; });
}

void GUIDungeon_ProgressController::Animate()
{
    m_IsAnimating = true;
    markSpawner->progressBar->UpdateProgress(m_CurrentPoint);
}

} // namespace Lumo
