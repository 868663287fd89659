/*
 * Walks a worm in from the right, lets it stand, and walks it out to the left, happy or sad.
 * m_state records the stage and decides what a win does. Each walk first halts the one before, and
 * the collider is enabled only once the worm has arrived. Configure() must run before a new round,
 * as it clears the state that a win can leave behind.
 */
#include "board/balls/quest/WormWithBagCharacter.h"

#include "engine/physics/Collider.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace Lumo
{
namespace
{

constexpr Vec2 ENTRANCE{8, 0};
constexpr float EXIT_X = -15;
constexpr float WALK_IN_TIME = 4;
constexpr float HAPPY_WALK_TIME = 12;
constexpr float SAD_WALK_TIME = 15;

} // namespace

void WormWithBagCharacter::Configure()
{
    m_state = WormAndBagState::NONE;
    ConfigureDisplay(false);
    characterCollider->SetEnabled(false);
}

void WormWithBagCharacter::ConfigureDisplay(bool shown)
{
    characterAnimation->SetEnabled(shown);
}

void WormWithBagCharacter::Halt()
{
    StopAllRoutines();
    // Stopping the routines may leave a walk's tween running, which would go on pulling at the
    // position.
    Tweens::Kill(Owner());
}

void WormWithBagCharacter::MoveIn()
{
    // A win that came before the worm did keeps it away until Configure() resets the state.
    if (m_state == WormAndBagState::WON)
        return;
    Halt();
    StartRoutine(DoMoveIn());
}

Routine WormWithBagCharacter::DoMoveIn()
{
    m_state = WormAndBagState::MOVING_IN;
    AnimateLoop("walk");
    ConfigureDisplay(true);
    // The start is 8 units to the right of its base, so walking in averages 2 units a second.
    Owner().SetLocalPosition(basePosition + ENTRANCE);
    co_await Tweens::LocalMoveX(Owner(), basePosition.x, WALK_IN_TIME);

    m_state = WormAndBagState::IDLE;
    characterCollider->SetEnabled(true);
    AnimateOneTime("walk_to_idle");
}

void WormWithBagCharacter::OnWinning()
{
    // Any stage but NONE ends in a happy exit. At NONE the worm is not on show, so the win is just
    // remembered.
    if (m_state != WormAndBagState::NONE)
        return MoveOut(true);
    Halt();
    m_state = WormAndBagState::WON;
}

void WormWithBagCharacter::MoveOut(bool happy)
{
    Halt();
    StartRoutine(DoMoveOut(happy));
}

Routine WormWithBagCharacter::DoMoveOut(bool happy)
{
    m_state = happy ? WormAndBagState::MOVING_OUT_WINNING : WormAndBagState::MOVING_OUT_LOSING;
    // Switched off before the farewell clip, so the worm cannot be touched while leaving.
    characterCollider->SetEnabled(false);
    co_await Play(happy ? "idle_to_happy" : "idle_to_sad");

    AnimateLoop(happy ? "walk" : "sad_walk");
    co_await Tweens::LocalMoveX(Owner(), EXIT_X, happy ? HAPPY_WALK_TIME : SAD_WALK_TIME);
    m_state = WormAndBagState::NONE;
    ConfigureDisplay(false);
}

} // namespace Lumo
