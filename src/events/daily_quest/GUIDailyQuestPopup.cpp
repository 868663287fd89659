/*
 * Runs the daily quest screen. `OnShow` fetches the event's instance and record, lays out the
 * steps and picks a footer; the reward bubble appears once the opening animation has ended.
 * Claiming and skipping change the shared instance, save it through the scheduler and then choose
 * the footer again. The countdown and the bubble each have a routine of their own, which is
 * stopped when another footer or another bubble movement takes over.
 */
#include "events/daily_quest/GUIDailyQuestPopup.h"

#include "core/Const.h"
#include "core/DataManager.h"
#include "core/Utils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/LiveEvents.h"
#include "events/widgets/Flourishes.h"
#include "events/widgets/RewardRows.h"
#include "inventory/Inventory.h"
#include "map/ScenePopups.h"
#include "map/hud/MapGUIManager.h"
#include "ui/rewards/GUIRewardCollector.h"
#include "ui/widgets/Countdown.h"

#include <fmt/core.h>

namespace Lumo
{
namespace
{

constexpr auto NORMAL_QUEST_SPRITE = "icons/coins_2";
constexpr auto PACK_QUEST_SPRITE = "icons/gift_red";
constexpr auto PASSED_QUEST_SPRITE = "icons/tick";
constexpr float POP_SECONDS = 0.5f;

} // namespace

void GUIDailyQuestNode::Configure(int index, std::string_view sprite)
{
    m_QuestIndex = index;
    numberText->SetText(std::to_string(index + 1));
    // A hop or fade that is still running would overwrite the values reset below.
    Tweens::Kill(nodeImage->Owner());
    nodeImage->Owner().SetLocalPosition({0, 0});
    nodeImage->Owner().SetLocalScale(1);
    nodeImage->SetAlpha(1);
    nodeImage->SetPicture(sprite);
}

void GUIDailyQuestNode::AnimateCompletedQuest(std::string_view completedQuestSprite)
{
    // Has to come first: it stops running tweens and resets the scale and alpha, which the next
    // lines set to the start of the pop.
    Configure(m_QuestIndex, completedQuestSprite);
    nodeImage->Owner().SetLocalScale(1.5f);
    nodeImage->SetAlpha(0);
    Tweens::Scale(nodeImage->Owner(), 1, POP_SECONDS);
    Tweens::Fade(*nodeImage, 1, POP_SECONDS);
}

void GUIDailyQuestNode::AnimateJumping()
{
    Flourishes::Hop(nodeImage->Owner());
}

void GUIDailyQuestPopup::OnShow()
{
    // At each showing, since the scheduler may have made its instances anew.
    m_EventAtt = LiveEvents().GetDailyQuestEvent();
    m_EventData = m_EventAtt ? LiveEvents().GetEventByAttribute(m_EventAtt)
                             : LiveEvents().GetFirstEventByEventName(Const::RM_EVENT_NAME_DAILY_QUESTS);
    // From here on, a set `m_EventAtt` means that there is a record with at least one step. The
    // other methods rely on this and don't check again.
    if (!m_EventData || m_EventData->conditions.empty())
        m_EventAtt = nullptr;

    Tweens::Kill(*rewardBubble);
    rewardBubble->SetLocalScale(0);
    ConfigureQuestNodes();
    ConfigureFooter();
}

void GUIDailyQuestPopup::ConfigureQuestNodes()
{
    for (const Ref<GUIDailyQuestNode>& node : m_GUIQuestNodes)
        node->Owner().SetActive(false);

    const int count = m_EventData ? m_EventData->StepCount() : 0;
    for (int i = 0; i < count; ++i)
    {
        // Nodes are kept between showings and made only when the index reaches their number, so
        // each is subscribed to once.
        if (i == std::ssize(m_GUIQuestNodes))
            m_GUIQuestNodes.emplace_back(nodeTemplate.Instantiate(questContainer).Get<GUIDailyQuestNode>())
                ->onPressed.Subscribe(*this, [this](int index) { RunBubble(DoShowRewardNodeAt(index)); });

        GUIDailyQuestNode& node = *m_GUIQuestNodes[i];
        const bool passed = m_EventAtt && i < m_EventAtt->progress;
        node.Owner().SetActive(true);
        node.Owner().SetLocalPosition(placeNode(i, count));
        node.Configure(i, passed                                                 ? PASSED_QUEST_SPRITE
                          : m_EventData->Step(i)->ContainOnlyRewardType(COIN_ID) ? NORMAL_QUEST_SPRITE
                                                                                 : PACK_QUEST_SPRITE);
    }
}

void GUIDailyQuestPopup::OnAnimationInEnd()
{
    GUIBasePopup::OnAnimationInEnd();
    if (!m_EventAtt)
        return;
    const int step = m_EventAtt->progress;
    const bool cameFromAWin = DataManager::nextAction == DataManager::Action::NEXT &&
                              DataManager::SelectedLevelMode == LevelMode::DAILY_QUEST;
    // With progress 3 after a win, the bubble opens over index 2 and then slides to 3. Indices
    // outside the steps, such as -1 at progress 0, are clamped by `NearestStep`.
    PopBubbleAt(cameFromAWin ? step - 1 : step);
    if (cameFromAWin)
        RunBubble(DoAnimateMovingRewardContainer(step, POP_SECONDS));
}

void GUIDailyQuestPopup::OnAnimationOut()
{
    GUIBasePopup::OnAnimationOut();
    StopAllRoutines();
}

// The footer

void GUIDailyQuestPopup::ShowFooter(const Object* group)
{
    // A countdown left running would put the play footer in place of the one shown now.
    if (group != waitNextQuestGroup)
        m_Countdown.Stop();
    for (Object* footer :
         {claimRewardGroup.Get(), playQuestGroup.Get(), waitNextQuestGroup.Get(), waitForUnlockingQuestGroup.Get()})
        footer->SetActive(footer == group);
}

void GUIDailyQuestPopup::ConfigureFooter()
{
    // The order of the cases matters: a missing step is ruled out before `SkipPrice` dereferences
    // it, and a reward that can be claimed goes before the wait. The first step, at progress 0,
    // has no wait.
    if (!m_EventAtt)
    {
        const bool opensLater = m_EventData && !m_EventData->triggerLevels.empty();
        ShowFooter(opensLater ? waitForUnlockingQuestGroup : nullptr);
        if (!opensLater)
            return;
        // The first that is still ahead, for a player whose quest is over.
        const auto& levels = m_EventData->triggerLevels;
        // For levels 10, 30 and 60 and a highest level of 30, this finds 60. With none ahead, the
        // text names the first level of the list.
        const auto next =
            std::ranges::find_if(levels, [](int level) { return level > DataManager::GetHighestLevel(); });
        levelUnlockText->SetText(
            fmt::format("Unlock Daily Quest at chapter {}!", next == levels.end() ? levels.front() : *next));
    }
    else if (!m_EventData->Step(m_EventAtt->progress))
        ShowFooter(nullptr);
    else if (m_EventData->CanGetReward(m_EventAtt->progress, m_EventAtt->progressPoint))
        ShowFooter(claimRewardGroup);
    else if (m_EventAtt->progress > 0)
        m_Countdown = StartRoutine(WaitForNextQuest());
    else
        ConfigurePlayQuestGroup();
}

Routine GUIDailyQuestPopup::WaitForNextQuest()
{
    ShowFooter(waitNextQuestGroup);
    skipWaitingAmountText->SetText(std::to_string(m_EventData->payToSkipWaitingNextProgressPrize));
    co_await CountDown(nextQuestTimeText, m_EventAtt->startTime, m_EventData->waitingTimeForNextProgress);
    ConfigurePlayQuestGroup();
}

void GUIDailyQuestPopup::ConfigurePlayQuestGroup()
{
    ShowFooter(playQuestGroup);
    skipQuestButton->SetActive(SkipPrice() > 0);
    skipQuestAmountText->SetText(std::to_string(SkipPrice()));
}

int GUIDailyQuestPopup::SkipPrice() const
{
    return m_EventData->Step(m_EventAtt->progress)->payToSkipProgressPrize;
}

void GUIDailyQuestPopup::Claim()
{
    // `step` keeps the index being claimed while the progress moves on. Of seven steps, claiming
    // index 6 makes the progress 7, which ends the event.
    const int step = m_EventAtt->progress++;
    m_EventAtt->startTime = Utils::GetTimeUTCInSecond();
    m_EventAtt->hasEnded = m_EventAtt->progress == m_EventData->StepCount();
    // Saved before the rewards are added, so an interruption in between doesn't leave the step
    // open to a second claim.
    LiveEvents().SaveActivedEvents();

    const std::vector<EventRewardData>& rewards = m_EventData->Step(step)->rewards;
    GlobalUIManager::Instance().rewardCollector->Collect(rewardBubble->Position(), rewards);
    Inventory::Instance().AddItems(rewards);
    m_GUIQuestNodes[step]->AnimateCompletedQuest(PASSED_QUEST_SPRITE);
    ConfigureFooter();

    // Returns here because the last step has no node after it for the bubble to move to.
    if (m_EventAtt->hasEnded)
        return LiveEvents().ConfigureActiveEvents();
    m_GUIQuestNodes[step + 1]->AnimateJumping();
    RunBubble(DoAnimateMovingRewardContainer(step + 1, 0));
}

void GUIDailyQuestPopup::Play()
{
    OpenLevelSelect(m_EventAtt->progress + 1, LevelMode::DAILY_QUEST, PopupAction::RIGHT_NEXT);
    Hide();
}

bool GUIDailyQuestPopup::Pay(int price)
{
    Inventory& inventory = Inventory::Instance();
    if (inventory.GetAmount(InventoryItemType::Coin) < price)
    {
        MapGUIManager::ShowGoldShop();
        return false;
    }
    // A negative price passes the check above, and the `max` makes it cost 0 instead of adding
    // coins.
    inventory.UseItem(InventoryItemType::Coin, std::max(price, 0));
    MapGUIManager::UpdateGold();
    return true;
}

void GUIDailyQuestPopup::SkipQuest()
{
    if (!Pay(SkipPrice()))
        return;
    // One point need not be enough for the step, so the footer is chosen anew below rather than
    // set straight to claiming.
    m_EventAtt->progressPoint = Utils::SaturatingAdd(m_EventAtt->progressPoint, 1);
    m_EventAtt->startTime = Utils::GetTimeUTCInSecond();
    LiveEvents().SaveActivedEvents();
    ConfigureFooter();
}

void GUIDailyQuestPopup::SkipWaitingNextQuest()
{
    if (!Pay(m_EventData->payToSkipWaitingNextProgressPrize))
        return;
    // Moves the start back so that the wait is already over: with a wait of 3600 at time 10000, it
    // becomes 6400.
    m_EventAtt->startTime = Utils::GetTimeUTCInSecond() - m_EventData->waitingTimeForNextProgress;
    LiveEvents().SaveActivedEvents();
    ConfigurePlayQuestGroup();
}

// The bubble that shows one step's rewards

int GUIDailyQuestPopup::NearestStep(int index) const
{
    // Needs at least one step, since `std::clamp` is undefined when its upper bound is below the
    // lower.
    return std::clamp(index, 0, m_EventData->StepCount() - 1);
}

Vec2 GUIDailyQuestPopup::AboveNode(int index) const
{
    // The tail reaches into the ring of its own step.
    constexpr float LIFT = 55;
    return m_GUIQuestNodes[NearestStep(index)]->Owner().LocalPosition() + Vec2{0, LIFT};
}

void GUIDailyQuestPopup::ConfigureRewardItemsByQuestIndex(int questIndex)
{
    RewardRows::Show(*rewardContainer, m_EventData->Step(NearestStep(questIndex))->rewards);
}

void GUIDailyQuestPopup::PopBubbleAt(int questIndex)
{
    ConfigureRewardItemsByQuestIndex(questIndex);
    rewardBubble->SetLocalPosition(AboveNode(questIndex));
    // Grows from the present scale, which the callers have brought to 0 beforehand.
    Tweens::Scale(*rewardBubble, 1, POP_SECONDS).SetEase(Ease::OutElastic);
}

void GUIDailyQuestPopup::RunBubble(Routine routine)
{
    // Only one routine may drive the bubble, so a press during the slide replaces it.
    m_BubbleRoutine.Stop();
    m_BubbleRoutine = StartRoutine(std::move(routine));
}

Routine GUIDailyQuestPopup::DoShowRewardNodeAt(int questIndex)
{
    constexpr float SHRINK_SECONDS = 0.2f;
    // A move still running would compete with the position that `PopBubbleAt` sets.
    Tweens::Kill(*rewardBubble);
    co_await Tweens::Scale(*rewardBubble, 0, SHRINK_SECONDS);
    PopBubbleAt(questIndex);
}

Routine GUIDailyQuestPopup::DoAnimateMovingRewardContainer(int toQuestIndex, float delay)
{
    constexpr float MOVE_SECONDS = 1;
    co_await Tweens::LocalMove(*rewardBubble, AboveNode(toQuestIndex), MOVE_SECONDS).SetDelay(delay);
    // The rewards change only on arrival, so the bubble travels with the old ones.
    ConfigureRewardItemsByQuestIndex(toQuestIndex);
}

} // namespace Lumo
