/*
 * Runs a baby's life as a chain of routines: idle clips in the ball, then a fall, then idle clips
 * on the ground without end. Configure() and Fall() stop the running routine first, as two at once
 * would fight over the same skeleton.
 */
#include "board/balls/quest/RescueCharacter.h"

#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace Lumo
{
namespace
{

constexpr const char* COLOR_SKINS[] = {"ball_blue", "ball_green", "ball_yellow", "ball_pink", "ball_purple"};
/// Seconds for which it hangs in the air before it falls.
constexpr float HOVER_TIME = 0.5f;

} // namespace

void RescueCharacter::Configure(int sortingOrder, float scale)
{
    StopAllRoutines();
    ConfigureSortingOrder(sortingOrder, SortingLayer::Default);
    ConfigureScale(scale);
}

void RescueCharacter::ConfigureCharacterSkinByColor(int subtypeColor)
{
    // Subtypes 0 to 4 pick their own skin; anything else, such as -1 or 5, falls back to the
    // first, blue.
    const bool isKnown = subtypeColor >= 0 && subtypeColor < std::ssize(COLOR_SKINS);
    characterAnimation->SetSkin(COLOR_SKINS[isKnown ? subtypeColor : 0]);
}

Wait RescueCharacter::Pause() const
{
    return Seconds(Random::Effects().Float(minimumDelay, maximumDelay));
}

void RescueCharacter::AnimateInBall()
{
    StartRoutine(DoAnimateInBall());
}

Routine RescueCharacter::DoAnimateInBall()
{
    // A moment of its own, or all the babies would breathe together.
    characterAnimation->Stop();
    co_await Seconds(Random::Effects().Float());

    for (std::size_t i = 0;; i = (i + 1) % idleInBallAnimations.size())
    {
        const float length = characterAnimation->Loop(idleInBallAnimations[i]);
        // The last clip plays through once, while those before it loop for a random pause. With
        // the default pair, the idle loops for 2 to 5 seconds, the call plays once, and the round
        // starts again.
        co_await (i + 1 == idleInBallAnimations.size() ? Seconds(length) : Pause());
    }
}

void RescueCharacter::AnimateInGround()
{
    StartRoutine(DoAnimateInGround());
}

Routine RescueCharacter::DoAnimateInGround()
{
    for (;;)
    {
        AnimateLoop(idleInGroundAnimations.front());
        co_await Pause();
        // The pick is made from the whole list, so the resting clip can come up here too.
        co_await Play(Random::Effects().Pick(idleInGroundAnimations));
    }
}

void RescueCharacter::Fall(Vec2 toPosition, int orderOnGround)
{
    StopAllRoutines();
    m_GroundPoint = toPosition;
    StartRoutine(DoFall(orderOnGround));
}

Routine RescueCharacter::DoFall(int orderOnGround)
{
    AnimateLoop(fallingAnimation);
    co_await Seconds(HOVER_TIME);
    // The target is local to the parent, but the speed is in world units, so the target is
    // converted before measuring. A fall of 10 units at speed 5 takes 2 seconds.
    const Vec2 ground = Owner().Parent()->ToWorld().Point(m_GroundPoint);
    co_await Tweens::LocalMove(Owner(), m_GroundPoint, Distance(Owner().Position(), ground) / fallingSpeed);
    // Changed on landing, so the baby keeps its earlier order while it is in the air.
    ConfigureSortingOrder(orderOnGround);
    // This never returns, so nothing placed after it would run.
    co_await DoAnimateInGround();
}

} // namespace Lumo
