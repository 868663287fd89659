/*
 * Runs the character and the two popups of the unlock event. GUIUnlockLevelPopup draws a page of
 * steps when shown, fills the bar once it has come in, and then plays the character's target
 * animation. Both popups note the pressed button and act on it in OnAnimationOutEnd, when they
 * have left the screen. Configure has to come before the showing.
 */
#include "events/unlock_level/UnlockLevelPopups.h"

#include "engine/core/Random.h"
#include "events/LiveEvents.h"
#include "events/widgets/GUIEventProgressController.h"
#include "events/widgets/RewardRows.h"
#include "map/ScenePopups.h"
#include "ui/rewards/GUIRewardedItem.h"

namespace Lumo
{
namespace Map
{

void GUIUnlockLevelCharacter::Configure(std::string_view skinName)
{
    BaseCharacterAnimation::Configure(skinName);
    AnimateIdle();
    ChangeRandomIdleAnimations();
}

void GUIUnlockLevelCharacter::ChangeRandomIdleAnimations()
{
    // Configure may run again, and without this stop two endless routines would add animations
    // side by side.
    m_Fidgeting.Stop();
    m_Fidgeting = StartRoutine(Fidget());
}

Routine GUIUnlockLevelCharacter::Fidget()
{
    for (;;)
    {
        co_await Seconds(Random::Effects().Chance(0.5f) ? 5 : 10);
        AddAnimation(Random::Effects().Pick(idleAnimations), false);
    }
}

void GUIUnlockLevelPopup::Configure(const EventInstance& eventAtt, std::function<void(ActionState)> onAnimationOutEnded)
{
    m_EventAtt = eventAtt;
    m_OnAnimationOutEnded = std::move(onAnimationOutEnded);
}

void GUIUnlockLevelPopup::OnShow()
{
    const EventRecord record = LiveEvents().GetEventByAttribute(m_EventAtt);
    if (!record)
        return Hide();
    character->Configure();
    progress->Configure(m_EventAtt, QuestItemProgressAction::ANIMATE_FROM_START);

    // The page is a view into the record, so the record has to stay alive until the loop is done.
    // A page of 3 steps hides the fourth group.
    const auto page = GUIEventProgressController::PageOf(*record, m_EventAtt->progress);
    for (std::size_t i = 0; i < rewardedGroups.size(); ++i)
    {
        rewardedGroups[i]->Owner().Parent()->SetActive(i < page.size());
        if (i < page.size())
            RewardRows::Show(*rewardedGroups[i], page[i].rewards, "X");
    }
}

void GUIUnlockLevelPopup::OnAnimationInEnd()
{
    GUIBasePopup::OnAnimationInEnd();
    StartRoutine(FillBar());
}

Routine GUIUnlockLevelPopup::FillBar()
{
    progress->Animate();
    co_await Until([this] { return !progress->IsAnimating(); });
    character->AnimateReachTarget();
}

void GUIUnlockLevelPopup::Answer(ActionState action)
{
    m_ActionState = action;
    Hide();
}

void GUIUnlockLevelPopup::OnAnimationOutEnd()
{
    GUIBasePopup::OnAnimationOutEnd();
    Invoke(m_OnAnimationOutEnded, m_ActionState);
}

} // namespace Map

void UnlockLevel_Rewared_Popup::Configure(std::vector<EventRewardData> rewards)
{
    // A popup shown again would otherwise remember an earlier Play, and without the Clear it would
    // list the earlier rewards too.
    m_PlaysOn = false;
    rewardContainer->Clear();
    for (const auto& [name, amount] : RewardRows::Summed(rewards))
        rewardContainer->AddReward(name, amount);
}

void UnlockLevel_Rewared_Popup::Play()
{
    m_PlaysOn = true;
    Hide();
}

void UnlockLevel_Rewared_Popup::OnAnimationOutEnd()
{
    GUIBasePopup::OnAnimationOutEnd();
    if (m_PlaysOn)
        OpenNextChapter();
}

} // namespace Lumo
