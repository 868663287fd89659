#pragma once

#include "core/BaseBehaviour.h"
#include "events/EventRemoteConfigures.h"
#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

class GUIMarkSpawner;
class GUIRewardList;
class Label;
class Skeleton;

namespace Map
{

/// The little flame, who burns brighter with each win of a streak.
class GUIStreakAnimation : public BaseBehaviour
{
public:
    Ref<Skeleton> animation;

    void AnimateIdle(int currentStreak);
    void AnimateGetReward(int currentStreak);
    static std::string GetSkinByStreak(int currentStreak);
};

} // namespace Map

/// Shows the hot streak: the boosters of each run of wins, and how far the player has come.
class GUIStreakPopup : public GUIBasePopup
{
public:
    /// How the bar moves when it is shown.
    enum class State
    {
        NORMAL,
        WIN,
        LOSE
    };
    enum class ActionState
    {
        NEXT_LEVEL,
        BACK_TO_MAP,
        NONE
    };

    /// One for each step, in order.
    std::vector<Ref<GUIRewardList>> rewardContainers;
    /// Shown and hidden with its parent.
    Ref<Label> timeText;
    Ref<Map::GUIStreakAnimation> character;
    Ref<GUIMarkSpawner> marks;

    void Configure(State state, std::function<void(ActionState)> onAnimationOutEnd);
    void Play();

    void Close() override;
    void OnShow() override;
    void OnAnimationOutEnd() override;

private:
    void ConfigureSteps();
    Routine ExcuteTime(double startTime, double duration);

    State m_State = State::NORMAL;
    /// The last button pressed, which also answers for a showing that runs out of time.
    ActionState m_ActionState = ActionState::NEXT_LEVEL;
    EventInstance m_EventAtt;
    EventRecord m_EventData;
    std::function<void(ActionState)> m_OnClosed;
};

} // namespace Lumo
