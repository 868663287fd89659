#pragma once

#include "board/balls/BoardCharacter.h"

#include <vector>

namespace Lumo
{

/// A baby animal. It waits in a ball and calls for help; once freed it floats down to the grass and plays there.
class RescueCharacter : public BoardCharacter
{
public:
    /// Played in turn; not empty.
    std::vector<std::string> idleInBallAnimations{"ball_idle", "ball_call"};
    /// The first is the resting loop; not empty.
    std::vector<std::string> idleInGroundAnimations{"ground_idle", "ground_hop", "ground_cheer"};
    std::string fallingAnimation = "fall";
    /// The pause between two idle clips, in seconds.
    float minimumDelay = 2;
    float maximumDelay = 5;
    float fallingSpeed = 5;

    /// Stops whatever it was doing.
    void Configure(int sortingOrder, float scale);
    virtual void ConfigureCharacterSkinByColor(int subtypeColor);

    void AnimateInBall();
    void AnimateInGround();
    /// To that point of its parent, the ground where it stands. Takes that sorting order as it lands.
    void Fall(Vec2 toPosition, int orderOnGround);
    /// Where its fall ends.
    Vec2 GroundPoint() const { return m_GroundPoint; }

private:
    Wait Pause() const;
    Routine DoAnimateInBall();
    Routine DoAnimateInGround();
    Routine DoFall(int orderOnGround);

    Vec2 m_GroundPoint{0, 0};
};

} // namespace Lumo
