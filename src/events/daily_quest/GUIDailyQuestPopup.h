#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "events/EventRemoteConfigures.h"
#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

class GUIRewardList;
class Label;

/// One step of the daily quest's path.
class GUIDailyQuestNode : public BaseBehaviour
{
public:
    /// At the origin of its parent.
    Ref<Image> nodeImage;
    Ref<Label> numberText;
    Event<int> onPressed;

    void Configure(int index, std::string_view sprite);
    void OnPressed() { onPressed.Raise(m_QuestIndex); }
    void AnimateCompletedQuest(std::string_view completedQuestSprite);
    void AnimateJumping();

private:
    int m_QuestIndex = 0;
};

/// The daily quest's path, and under it the one thing that can be done now: claim, wait, play, or read when it opens.
class GUIDailyQuestPopup : public GUIBasePopup
{
public:
    Ref<Object> questContainer;
    Template nodeTemplate;
    /// Where the node of that step stands, of so many.
    std::function<Vec2(int index, int count)> placeNode;
    /// Beside the nodes, with its tip at its origin.
    Ref<Object> rewardBubble;
    Ref<GUIRewardList> rewardContainer;

    Ref<Object> claimRewardGroup;
    Ref<Object> playQuestGroup;
    Ref<Object> waitNextQuestGroup;
    Ref<Object> waitForUnlockingQuestGroup;
    Ref<Object> skipQuestButton;
    Ref<Label> skipQuestAmountText;
    Ref<Label> skipWaitingAmountText;
    Ref<Label> nextQuestTimeText;
    Ref<Label> levelUnlockText;

    void Claim();
    void Play();
    void SkipQuest();
    void SkipWaitingNextQuest();

    void OnShow() override;
    void OnAnimationInEnd() override;
    void OnAnimationOut() override;

private:
    void ConfigureQuestNodes();
    /// Shows that group alone; none hides them all.
    void ShowFooter(const Object* group);
    void ConfigureFooter();
    void ConfigurePlayQuestGroup();
    Routine WaitForNextQuest();
    /// With too few coins, opens the shop instead.
    bool Pay(int price);
    int SkipPrice() const;

    int NearestStep(int index) const;
    Vec2 AboveNode(int index) const;
    void ConfigureRewardItemsByQuestIndex(int questIndex);
    void PopBubbleAt(int questIndex);
    void RunBubble(Routine routine);
    Routine DoShowRewardNodeAt(int questIndex);
    Routine DoAnimateMovingRewardContainer(int toQuestIndex, float delay);

    EventInstance m_EventAtt;
    EventRecord m_EventData;
    std::vector<Ref<GUIDailyQuestNode>> m_GUIQuestNodes;
    RoutineHandle m_Countdown;
    RoutineHandle m_BubbleRoutine;
};

} // namespace Lumo
