/*
 * Takes a companion through its states: parked out of sight, resting in view, and flying to the
 * cannon. Every change of state first stops what the last one left running. `Appear` shows it and
 * leaves the entrance to the subclass, and a flight ends in `Land` whether it runs out or is
 * skipped, so the completion event is raised in one place.
 */
#include "combo/PowerUpCharacters.h"

#include "board/BoardScaler.h"
#include "engine/particles/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo::Combo
{
namespace
{

constexpr float TAKE_OFF_DELAY = 0.5f;
constexpr float ICON_FADE_SECONDS = 0.5f;
constexpr float TRAIL_SECONDS = 1;
constexpr float FLY_IN_SECONDS = 0.5f;

} // namespace

void BasePowerUpCharacter::Configure()
{
    // Dividing by the owner's scale cancels it, so that the icon follows the column width: a width
    // of 1 under a scale of 0.5 gives a local scale of 2.
    powerUpSprite->Owner().SetLocalScale(BoardScaler::Instance().GetColumnWidth() / Owner().Scale().x);
    Disappear(0);
}

void BasePowerUpCharacter::StopMoving()
{
    // Otherwise a pending `Park` or an unfinished tween could hide or move a companion that has
    // since been shown again.
    StopAllRoutines();
    Tweens::KillWithin(Owner());
}

void BasePowerUpCharacter::Show()
{
    StopMoving();
    Park();
    skeleton->SetEnabled(true);
    // A flight fades the skeleton to nothing, so it must be made opaque again.
    skeleton->SetAlpha(1);
    skeleton->Loop(m_RestingClip);
}

void BasePowerUpCharacter::Appear()
{
    Show();
    Enter();
}

void BasePowerUpCharacter::ForceAppear()
{
    Show();
    // Must follow `Show`, which parks it at the hidden place.
    Owner().SetLocalPosition(appearPosition);
}

void BasePowerUpCharacter::Disappear(float delay)
{
    StopMoving();
    skeleton->SetEnabled(false);
    powerUpSprite->SetAlpha(0);
    highlightEffect->Owner().SetActive(false);
    trailEffect->Stop();
    // Parking moves the object and switches the trail off, so it waits until the trail has had its
    // time.
    if (delay > 0)
        After(delay, [this] { Park(); });
    else
        Park();
}

void BasePowerUpCharacter::Park()
{
    trailEffect->Owner().SetActive(false);
    Owner().SetLocalPosition(disappearPosition);
    Owner().SetLocalRotation(0);
}

void BasePowerUpCharacter::PowerUp()
{
    StopMoving();
    m_Flying = true;
    skeleton->SetAlpha(1);
    skeleton->Loop(m_RestingClip);
    highlightEffect->Owner().SetActive(true);
    trailEffect->Owner().SetActive(true);

    // Bound for the cannon itself: in the middle of a turn there is no loaded ball.
    const Vec2 start = Owner().Position();
    const Vec2 end = BoardScaler::Instance().GetCannonPosition();
    // The three points are read as two control points and the end. A Bee sets off towards 2 right
    // and 2 up, and comes in from 3 above the cannon.
    const PathOptions curve{.shape = PathShape::CubicBezier, .facing = m_Flight.facing};
    // With the default times the flight lasts from 0.5 to 2 seconds and the icon fades in from 1.5
    // to 2. The Dog lands at 1.7, with its icon complete at 1.5.
    Sequence(Owner())
        .AppendInterval(TAKE_OFF_DELAY)
        .AppendCallback([this] { TakeOff(); })
        .Append(
            Tweens::MoveAlong(Owner(), {start + m_Flight.leave, end + m_Flight.arrive, end}, m_Flight.seconds, curve)
                .SetEase(Ease::InBack))
        .Join(Tweens::Fade(*skeleton, 0, m_Flight.seconds).SetEase(Ease::InQuart))
        .Insert(m_Flight.iconTime, Tweens::Fade(*powerUpSprite, 1, ICON_FADE_SECONDS))
        .OnComplete([this] { Land(TRAIL_SECONDS); });
}

void BasePowerUpCharacter::SkipPowerUp()
{
    // Outside a flight nothing happens, so no event is raised for a companion at rest.
    if (m_Flying)
        Land(0);
}

void BasePowerUpCharacter::Land(float trailSeconds)
{
    // Cleared before the event, so listeners no longer see a flight. `Disappear` also stops a
    // skipped flight before it can reach its own `Land`.
    m_Flying = false;
    Disappear(trailSeconds);
    OnCompletedPowerUp.Raise();
}

void PowerUpBee::Enter()
{
    skeleton->SetAlpha(0);
    Tweens::Fade(*skeleton, 1, FLY_IN_SECONDS).SetEase(Ease::Linear);
    Tweens::LocalMove(Owner(), appearPosition, FLY_IN_SECONDS);
}

void PowerUpParrot::Enter()
{
    Tweens::LocalMove(Owner(), appearPosition, FLY_IN_SECONDS);
}

void PowerUpCarrot::Enter()
{
    // There is no tween here: the entrance plays where `Show` parked it.
    skeleton->Play("appear");
    skeleton->Queue("idle", Playback::Loop);
}

void PowerUpDog::Enter()
{
    skeleton->Loop("run");
    // It runs for two seconds and brakes during the last of the three.
    Sequence(Owner())
        .Append(Tweens::LocalMove(Owner(), appearPosition, 3))
        .InsertCallback(2, [this] { skeleton->Loop("brake"); })
        .OnComplete([this] { skeleton->Loop("idle"); });
}

void PowerUpDog::TakeOff()
{
    skeleton->Play("power_up");
}

} // namespace Lumo::Combo
