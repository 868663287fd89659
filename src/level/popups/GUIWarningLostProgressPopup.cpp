/*
 * Lists what the player would lose by quitting: event entries, rewards that a win could bring, and
 * the rabbits and stars gained so far. Configure collects these into tags, reusing the objects of
 * earlier showings, and sizes the popup to fit them. Tags start at scale zero and bounce in one
 * after another once the popup has arrived. The buttons have a separate pair of calls:
 * ConfigureButtons hides and disables them, and AnimateButtons must follow to bring them back.
 */
#include "level/popups/GUIWarningLostProgressPopup.h"

#include "board/BoardLogic.h"
#include "board/BoardManager.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/Utils.h"
#include "engine/ui/UiRect.h"
#include "events/EventRemoteConfigures.h"
#include "inventory/RewardedItemConfigures.h"
#include "level/GameManager.h"
#include "level/popups/GUILostProgressTag.h"
#include "ui/widgets/PingPongButton.h"

#include <algorithm>

namespace Lumo
{

namespace
{

constexpr float BOUNCE_SECONDS = 0.5f;
constexpr float STAGGER_SECONDS = 0.1f;
constexpr int MOST_STARS = 3;

/// The most that winning the selected level could add to that event; none if it does not count there.
std::optional<int> PointsForWin(std::string_view eventName, std::optional<int> babies)
{
    if (eventName == Const::RM_EVENT_NAME_PIGGY_BANK)
        return std::nullopt;
    // Outside the normal mode, every event but the piggy bank counts a win as one point, so the
    // checks below concern normal levels only.
    if (DataManager::SelectedLevelMode != LevelMode::NORMAL)
        return 1;
    if (Utils::IsSpecialQuestEvent(eventName) || eventName == Const::RM_EVENT_NAME_HOT_STREAK)
        return std::nullopt;
    // `babies` is empty when the level does not ask for them, and then this event is left out as
    // well.
    if (eventName == Const::RM_EVENT_NAME_SAVE_BABIES)
        return babies;
    return eventName == Const::RM_EVENT_NAME_COLLECT_STARS ? MOST_STARS : 1;
}

// Merges rewards by name, so each kind gets one tag: 50 of a reward and then 20 of the same one
// become a single entry of 70, in the place of the first.
void AddTo(std::vector<EventRewardData>& sums, const EventRewardData& reward)
{
    if (const auto same = std::ranges::find(sums, reward.name, &EventRewardData::name); same != sums.end())
        same->amount = Utils::SaturatingAdd(same->amount, reward.amount);
    else
        sums.push_back(reward);
}

} // namespace

// Sums the rewards of every active event whose current step a win could complete. It only reads
// the events and changes none of them.
std::vector<EventRewardData> GUIWarningLostProgressPopup::GetRewardsWithEvents(const EventRemoteConfigures& events,
                                                                               std::optional<int> babies)
{
    std::vector<EventRewardData> sums;
    for (const EventInstance& event : events.activeEvents)
    {
        const EventRecord record = events.GetEventByAttribute(event);
        // An event with a levelStart of 12 is skipped on level 12 and counts from level 13 on.
        if (!record || event->levelStart >= DataManager::SelectedLevel())
            continue;
        const auto points = PointsForWin(record->name, babies);
        const EventConditionData* step = record->Step(event->progress);
        // The points of a win are added to those already held. With 8 points and a win worth 3,
        // the step is tested against 11.
        if (points && step &&
            record->CanGetReward(event->progress, Utils::SaturatingAdd(event->progressPoint, *points)))
            for (const EventRewardData& reward : step->rewards)
                AddTo(sums, reward);
    }
    return sums;
}

// Needs a running level, since the goal and the stars are read from the board's logic. The order
// of the calls is the order of the tags.
void GUIWarningLostProgressPopup::Configure()
{
    const BoardLogic& logic = *GameManager::s_Instance->board->logic;
    const GoalInspector& goal = logic.GoalHandler();
    const EventRemoteConfigures& events = RemoteConfigManager::Instance().EventConfigures();
    const int stars = logic.GetCurrentGainedStars();

    // Has to come first: it empties the list whose length tells SpawnTag which object to use next.
    HideAllTags();
    if (DataManager::SelectedLevelMode == LevelMode::NORMAL)
    {
        if (events.GetUnlockLevelEventAttribute())
            SpawnTag("icons/lock", "JUMP IN", std::nullopt);
        if (events.GetCollectStarsEvent())
            SpawnTag("icons/trophy", "Collect Stars", stars);
        if (events.GetLevelRushEventAttribute())
            SpawnTag("icons/clock", "Level Rush", 1);
    }

    const bool asksForBabies = goal.TargetBallType() == BallType::QuestAnyType;
    // The number of babies is passed only if the level asks for them. A reward that the item
    // catalogue does not know gets no tag.
    for (const auto& reward : GetRewardsWithEvents(events, asksForBabies ? goal.TotalAmount() : std::optional<int>()))
        if (const RewardedItemField* item = RewardedItemConfigures::Shipped().GetRewardedItemByType(reward.name))
            SpawnTag(item->icon, item->name, reward.amount);

    SpawnTag("level/rabbit", "Rabbits", goal.CollectedAmount());
    SpawnTag("ui/star", "Stars", stars);
    // Comes last, because the height depends on the final number of tags.
    FitToTags();
}

void GUIWarningLostProgressPopup::FitToTags()
{
    // Rounds up, so a part-filled row counts in full: 7 tags at 3 per row give (7 + 3 - 1) / 3 = 3
    // rows. The max keeps a tagsPerRow of 0 from dividing by zero.
    const int rows = (int(m_ProgressTags.size()) + tagsPerRow - 1) / std::max(tagsPerRow, 1);
    popupContent->SetSize({popupContent->Size().x, heightWithoutTags + float(rows) * rowHeight});
}

// The objects are only deactivated and stay children of the container, where SpawnTag finds them
// again.
void GUIWarningLostProgressPopup::HideAllTags()
{
    for (Object* child : progressTagsContainer->Children())
        child->SetActive(false);
    m_ProgressTags.clear();
}

void GUIWarningLostProgressPopup::SpawnTag(Picture icon, std::string_view name, std::optional<int> amount)
{
    const auto& spare = progressTagsContainer->Children();
    const std::size_t index = m_ProgressTags.size();
    // The tags in use take up the first children, so the next free one is at the list's length. A
    // new object is made only when the children run out.
    Object& object = index < spare.size() ? *spare[index] : progressTagPrefab.Instantiate(progressTagsContainer);
    // Active but at scale zero, the tag stays unseen until its animation begins.
    object.SetLocalScale(0);
    object.SetActive(true);
    m_ProgressTags.emplace_back(object.Get<GUILostProgressTag>())->Configure(icon, name, amount);
}

void GUIWarningLostProgressPopup::OnAnimationInEnd()
{
    GUIBasePopup::OnAnimationInEnd();
    AnimateProgressTags();
}

void GUIWarningLostProgressPopup::AnimateProgressTags()
{
    StartRoutine(DoAnimateProgressTags());
}

Routine GUIWarningLostProgressPopup::DoAnimateProgressTags()
{
    // Walks a copy of the list, since a call to Configure during one of the waits would clear
    // m_ProgressTags in the middle of the loop.
    for (const auto tags = m_ProgressTags; GUILostProgressTag * tag : tags)
    {
        tag->Owner().SetLocalScale(1.5f);
        Tweens::Scale(tag->Owner(), 1, BOUNCE_SECONDS).SetEase(Ease::OutBounce);
        tag->Fade(0, 1, BOUNCE_SECONDS);
        // The wait is shorter than the bounce, so the bounces overlap: with five tags the last one
        // starts after about 0.4 seconds and ends at about 0.9.
        co_await Seconds(STAGGER_SECONDS);
    }
}

void GUIWarningLostProgressPopup::ConfigureButtons()
{
    for (PingPongButton* button : buttons)
    {
        button->SetEnabled(false);
        // A bounce left from an earlier showing would go on scaling the button that is being
        // hidden here.
        Tweens::Kill(button->Owner());
        button->Owner().SetLocalScale(0);
    }
}

void GUIWarningLostProgressPopup::AnimateButtons()
{
    StartRoutine(DoAnimateButtons());
}

Routine GUIWarningLostProgressPopup::DoAnimateButtons()
{
    for (PingPongButton* button : buttons)
    {
        // Each button is enabled only when its own bounce has ended. The pointer is captured by
        // value, because the loop has moved on by then.
        Tweens::Scale(button->Owner(), 1, BOUNCE_SECONDS).SetEase(Ease::OutBounce).OnComplete([button] {
            button->SetEnabled(true);
            button->Configure(true);
        });
        co_await Seconds(STAGGER_SECONDS);
    }
}

} // namespace Lumo
