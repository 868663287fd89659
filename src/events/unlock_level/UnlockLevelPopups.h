#pragma once

#include "board/balls/BaseCharacterAnimation.h"
#include "events/EventPrefsAttribute.h"
#include "ui/screens/GUIBasePopup.h"

// Two more ways to show the "unlock_level" event than the game uses. Only the developers' gallery opens them.
namespace Lumo
{

class GUIEventProgressController;
class GUIRewardList;

namespace Map
{

/// Fidgets every five or ten seconds.
class GUIUnlockLevelCharacter : public BaseCharacterAnimation
{
public:
    std::vector<std::string> idleAnimations;
    std::string reachTargetAnimation;

    void Configure(std::string_view skinName = "default") override;
    void ChangeRandomIdleAnimations();
    void AnimateReachTarget() { AddAnimation(reachTargetAnimation, false); }

private:
    Routine Fidget();

    RoutineHandle m_Fidgeting;
};

/// A page of the event's steps with the rewards of each.
class GUIUnlockLevelPopup : public GUIBasePopup
{
public:
    enum class ActionState
    {
        CONTINUE,
        CLOSE
    };

    Ref<GUIEventProgressController> progress;
    Ref<GUIUnlockLevelCharacter> character;
    /// One for each step of a page, the first step's first. Each is shown and hidden with its parent.
    std::vector<Ref<GUIRewardList>> rewardedGroups;

    void Configure(const EventInstance& eventAtt, std::function<void(ActionState)> onAnimationOutEnded);
    void Continue() { Answer(ActionState::CONTINUE); }

    void Close() override { Answer(ActionState::CLOSE); }
    void OnShow() override;
    void OnAnimationInEnd() override;
    void OnAnimationOutEnd() override;

private:
    void Answer(ActionState action);
    Routine FillBar();

    EventInstance m_EventAtt;
    std::function<void(ActionState)> m_OnAnimationOutEnded;
    ActionState m_ActionState = ActionState::CLOSE;
};

} // namespace Map

/// A list of rewards summed by kind, and the way on to the next level.
class UnlockLevel_Rewared_Popup : public GUIBasePopup
{
public:
    Ref<GUIRewardList> rewardContainer;

    void Configure(std::vector<EventRewardData> rewards);
    void Play();

    void OnAnimationOutEnd() override;

private:
    bool m_PlaysOn = false;
};

} // namespace Lumo
