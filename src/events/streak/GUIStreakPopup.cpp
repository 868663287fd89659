/*
 * Shows a streak event as a flame, a row of rewards with a bar, and a countdown. Configure looks
 * up the event and its record, OnShow draws from them, and the bar moves once the popup has come
 * in. Play and Close note the answer and hide the popup, and OnAnimationOutEnd hands that answer
 * to the callback. Configure has to come before the showing, as OnShow hides the popup again if
 * there is no record.
 */
#include "events/streak/GUIStreakPopup.h"

#include "analytics/AnalyticsHelper.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "events/LiveEvents.h"
#include "events/widgets/GUIMarkSpawner.h"
#include "events/widgets/RewardRows.h"
#include "ui/rewards/GUIRewardedItem.h"
#include "ui/screens/PopupAnimationConfigures.h"
#include "ui/widgets/Countdown.h"
#include "ui/widgets/GUICustomMarkProgress.h"

namespace Lumo
{

// A streak of 2 gives reward_2, and one outside 1 to 3 gives reward_0.
std::string Map::GUIStreakAnimation::GetSkinByStreak(int currentStreak)
{
    constexpr int BRIGHTEST = 3;
    return "reward_" + std::to_string(currentStreak >= 1 && currentStreak <= BRIGHTEST ? currentStreak : 0);
}

void Map::GUIStreakAnimation::AnimateIdle(int currentStreak)
{
    animation->SetSkin(GetSkinByStreak(currentStreak));
    animation->Loop("idle");
}

void Map::GUIStreakAnimation::AnimateGetReward(int currentStreak)
{
    animation->SetSkin(GetSkinByStreak(currentStreak));
    animation->Play("get_reward");
    animation->Queue("idle", Playback::Loop);
}

void GUIStreakPopup::Configure(State state, std::function<void(ActionState)> onAnimationOutEnd)
{
    m_State = state;
    m_OnClosed = std::move(onAnimationOutEnd);
    m_EventAtt = LiveEvents().GetStreakEventAttribute();
    m_EventData = LiveEvents().GetEventByAttribute(m_EventAtt);
}

void GUIStreakPopup::OnShow()
{
    constexpr float PAUSE_BEFORE_BAR = 0.25f;
    if (!m_EventData)
        return Hide();

    ConfigureSteps();
    timeText->Owner().Parent()->SetActive(m_EventAtt->duration >= 0);
    if (m_EventAtt->duration >= 0)
        StartRoutine(ExcuteTime(m_EventAtt->startTime, m_EventAtt->duration));

    const int wins = m_EventAtt->progressPoint;
    m_State == State::WIN ? character->AnimateGetReward(wins) : character->AnimateIdle(wins);
    // The stored points don't include the win being shown, so a win at 2 points moves the bar from
    // 2 to 3. A loss runs it down to 0, and NORMAL leaves it where ConfigureSteps put it.
    if (m_State != State::NORMAL)
        After(PopupAnimationConfigures::Shipped().animInTime + PAUSE_BEFORE_BAR,
              [this, wins] { marks->progressBar->UpdateProgress(m_State == State::WIN ? wins + 1 : 0); });
}

// Pairs containers and steps by index. With three containers and steps at 1 and 3 wins, the third
// is hidden and points is {1, 3}. Marks count from 1, hence the i + 1.
void GUIStreakPopup::ConfigureSteps()
{
    std::vector<int> points;
    for (int i = 0; i < std::ssize(rewardContainers); ++i)
    {
        const EventConditionData* step = m_EventData->Step(i);
        rewardContainers[i]->Owner().Parent()->SetActive(step != nullptr);
        if (!step)
            continue;
        RewardRows::Show(*rewardContainers[i], step->rewards);
        points.push_back(step->time);
    }
    marks->Configure(points, m_EventAtt->progressPoint);
    for (int i = 0; i < std::ssize(points); ++i)
        marks->Mark(i + 1).Configure(points[i], "");
}

Routine GUIStreakPopup::ExcuteTime(double startTime, double duration)
{
    co_await CountDown(timeText, startTime, duration);
    timeText->SetText("00:00:00");
    // Time may run out while the popup is still moving, so hiding waits for the transition to end.
    co_await Until([this] { return !IsTransitioning(); });
    Hide();
}

void GUIStreakPopup::Play()
{
    Analytics::AnalyticsHelper::Next();
    m_ActionState = ActionState::NEXT_LEVEL;
    Hide();
}

void GUIStreakPopup::Close()
{
    m_ActionState = ActionState::BACK_TO_MAP;
    Hide();
}

void GUIStreakPopup::OnAnimationOutEnd()
{
    GUIBasePopup::OnAnimationOutEnd();
    Invoke(m_OnClosed, m_ActionState);
}

} // namespace Lumo
