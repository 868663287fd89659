#pragma once

#include "board/balls/BaseCharacterAnimation.h"

#include <span>
#include <string>
#include <vector>

namespace Lumo
{

/// An onlooker who reacts to the turns of a level. A scene that wants one calls the handlers.
class MainCharacter final : public BaseCharacterAnimation
{
public:
    std::vector<std::string> idleAnimations;
    std::vector<std::string> popBallAnimations;
    std::vector<std::string> missShotAnimations;
    std::string shotAnimation;
    std::string loseAnimation;
    std::string winAnimation;
    /// Seconds between two idle clips.
    float minimumDelay = 5;
    float maximumDelay = 7;

    void Configure(std::string_view skinName = "default") override;
    void AnimateIdle() override;

    void OnFired() { AddEmptyAnimation(shotAnimation, false); }
    void OnPoppingBall() { QueueOneOf(popBallAnimations); }
    void OnFailedShooting() { QueueOneOf(missShotAnimations); }
    void OnWinning() { EndWith(winAnimation); }
    void OnLosing() { EndWith(loseAnimation); }

private:
    Routine DoIdle();
    void QueueOneOf(std::span<const std::string> clips);
    void EndWith(std::string_view clip);

    RoutineHandle m_Idle;
};

} // namespace Lumo
