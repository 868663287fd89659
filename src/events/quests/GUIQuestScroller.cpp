/*
 * Fills a strip of quest cards one after another and slides the row along between them. The
 * scroller's Configure makes a card for each event and has it work out how full its bar should end
 * up, while the bar itself starts empty. DoAnimate then starts the cards in order and watches each
 * card's m_IsAnimating flag to learn when to move on. Listeners have to subscribe after Configure,
 * which clears them, and before the strip finishes.
 */
#include "events/quests/GUIQuestScroller.h"

#include "core/Const.h"
#include "core/Logger.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/EventDataConfigures.h"
#include "events/LiveEvents.h"
#include "ui/widgets/GUICheckbox.h"
#include "ui/widgets/ProgressBar.h"

namespace Lumo
{
namespace
{

struct Wording
{
    std::string_view eventName;
    std::string_view name;
    std::string_view message;
};

// The number a step needs replaces the {}, so a need of 20 gives "Rescue 20 babies!". fmt ignores
// spare arguments, so rows without {} go through the same call.
constexpr Wording WORDINGS[] = {
    {Const::RM_EVENT_NAME_SAVE_BABIES, "RESCUE BABIES", "Rescue {} babies!"},
    {Const::RM_EVENT_NAME_COLLECT_STARS, "COLLECT STARS", "Collect {} stars!"},
    {Const::RM_EVENT_NAME_LEVEL_RUSH, "LEVEL RUSH", "Win {} levels!"},
    {Const::RM_EVENT_NAME_UNLOCK_LEVEL, "JUMP IN", "Beat level {}!"},
    {Const::RM_EVENT_NAME_DAILY_QUESTS, "DAILY QUEST", "You completed daily quest!"},
    {Const::RM_EVENT_NAME_CLIMB_TREE, "CLIMB TREE", "You completed a level!"},
    {Const::RM_EVENT_NAME_TREASURE_HUNT, "TREASURE HUNT", "You completed a level!"},
    {Const::RM_EVENT_NAME_TOURNAMENT, "TOURNAMENT", "You completed a level!"},
};

} // namespace

void GUIQuestWinItem::Configure(const EventInstance& event, QuestItemProgressAction)
{
    const EventRecord record = LiveEvents().GetEventByAttribute(event);
    // The need is at least 1, because a missing record or a step time of 0 would otherwise lead to
    // a division by zero. With 3 points of 4 the bar aims at 0.75, and points beyond the need are
    // clamped to 1.
    const int need = std::max(record ? CurrentStepTime(*record, event->progress) : 0, 1);
    m_CurrentProgress = Clamp01(float(event->progressPoint) / float(need));
    m_IsAnimating = false;
    loadingEffect->SetActive(false);
    progressText->SetText(fmt::format("{} / {}", event->progressPoint, need));
    progressBar->SetFillAmount(0);
    checkbox->Configure();

    if (const auto wording = std::ranges::find(WORDINGS, event->eventName, &Wording::eventName);
        wording != std::end(WORDINGS))
    {
        questNameText->SetText(wording->name);
        progressMessage->SetText(fmt::format(fmt::runtime(wording->message), need));
        questImage->SetPicture(EventDataConfigures::GetEventDataByName(event->eventName).eventSprite);
    }
}

Routine GUIQuestWinItem::DoAnimate()
{
    constexpr float FILL_STEP = 0.015f;
    m_IsAnimating = true;
    loadingEffect->SetActive(true);
    while (progressBar->FillAmount() != m_CurrentProgress)
    {
        progressBar->SetFillAmount(StepToward(progressBar->FillAmount(), m_CurrentProgress, FILL_STEP));
        co_await Seconds(0.01f);
    }
    // Clamp01 yields exactly 1 for a met step, so this comparison needs no tolerance.
    if (m_CurrentProgress == 1)
    {
        checkbox->AnimateChecked();
        co_await Seconds(0.5f);
    }
    co_await Seconds(0.25f);
    m_IsAnimating = false;
}

void GUIQuestScroller::Configure(const std::vector<EventInstance>& datas)
{
    // The routine holds a reference to a card across its waits, so it is stopped before the cards
    // are destroyed.
    m_Animation.Stop();
    onAnimateCompleted.Clear();
    for (const Ref<GUIQuestWinItem>& item : std::exchange(m_QuestItems, {}))
        item->Owner().Destroy();
    for (const EventInstance& event : datas)
        m_QuestItems.emplace_back(itemTemplate.Instantiate(container).Get<GUIQuestWinItem>())
            ->Configure(event, QuestItemProgressAction::ANIMATE_FROM_START);
}

Routine GUIQuestScroller::DoAnimate()
{
    constexpr float READING_TIME = 1.5f;
    constexpr float SLIDE_TIME = 1;

    Logger::d("Quest Count: {}", m_QuestItems.size());
    for (std::size_t i = 0; i < m_QuestItems.size(); ++i)
    {
        GUIQuestWinItem& item = *m_QuestItems[i];
        if (i > 0)
        {
            co_await Seconds(READING_TIME);
            // Both positions are local to the row, so sliding the row doesn't change them. With
            // cards at 0 and 1100, the row moves 1100 to the left.
            const float step = item.Owner().LocalPosition().x - m_QuestItems[i - 1]->Owner().LocalPosition().x;
            co_await Tweens::LocalMoveX(*container, container->LocalPosition().x - step, SLIDE_TIME)
                .SetEase(Ease::InOutBack);
        }
        Logger::d("Animate Quest: {}", i);
        item.Animate();
        co_await Until([&item] { return !item.IsAnimating(); });
        Logger::d("Done Quest: {}", i);
    }
    onAnimateCompleted.Raise();
    Logger::d("Animate Completed!");
}

} // namespace Lumo
