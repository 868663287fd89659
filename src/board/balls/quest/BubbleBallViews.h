#pragma once

#include "board/balls/BaseBallView.h"

namespace Lumo
{

class BoardCharacter;
class DefeatCharacter;
class Skeleton;
class WormCharacter;

/// A soap bubble with a character in it. When it is cut loose it does not fall: the character flies off the screen.
class BubbleBallView : public BaseBallView
{
public:
    Ref<Skeleton> bubbleAnimation;

protected:
    /// Closes the bubble, and puts a character that has flown back at that place in it.
    void Enclose(BoardCharacter& character, Vec2 localPosition);
    void FlyAway(BoardCharacter& character);
};

/// A worm that longs to be let out, and now and then butts its bubble.
class QuestRescueBallView final : public BubbleBallView
{
public:
    Ref<WormCharacter> character;

    void OnCreate() override;
    void ShakeBubble();
    void Drop(float toPositionY, float maxDuration, int score, Callback onComplete) override;

private:
    void ConfigureTexture() override;
};

class IDefeatEnemy
{
public:
    virtual void AnimateAttack() = 0;

protected:
    ~IDefeatEnemy() = default;
};

/// A thieving crow, beaten by cutting its bubble loose.
class QuestDefeatBallView final : public BubbleBallView, public IDefeatEnemy
{
public:
    Ref<DefeatCharacter> defeatCharacter;

    void AnimateAttack() override;
    void Drop(float toPositionY, float maxDuration, int score, Callback onComplete) override;

private:
    void ConfigureTexture() override;
};

} // namespace Lumo
