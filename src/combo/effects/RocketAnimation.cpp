/*
 * Plays the two rocket effects, each in a routine that ends by returning its object to the pool.
 * `RocketAnimation` climbs to the top and bursts there, while `Rocket` stays in place and sets off
 * the burst at the top.
 */
#include "combo/effects/RocketAnimation.h"

#include "board/BoardLogic.h"
#include "board/BoardSpawner.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace Lumo::Board
{
namespace
{

constexpr int FADE_FRAMES = 6;

Vec2 TopOfFlight(const Object& rocket)
{
    // Counted from where the rocket is now, so it must be asked before the climb; afterwards it
    // would give a point too far on.
    return rocket.Position() + BoardSpawner::Instance().logic->GetOffsetStartEndPositionExplodeByRocket();
}

} // namespace

void RocketAnimation::AnimatePopping(Callback onCompleted)
{
    StartRoutine(DoPop(std::move(onCompleted)));
}

Routine RocketAnimation::DoPop(Callback onCompleted)
{
    // The clip is as long as the blast takes to climb its column.
    skeleton->SetAlpha(1);
    const float climb = skeleton->Play("Rocket_Exploding");
    co_await Tweens::Move(Owner(), TopOfFlight(Owner()), climb).SetEase(Ease::Linear);

    SoundManager::Instance().PlayBoosterFirecracker();
    BoardSpawner::Instance().PlayEffect(PrefabManager::RocketExploding, Owner().Position());
    for (int framesLeft = FADE_FRAMES - 1; framesLeft >= 0; --framesLeft)
    {
        // Steps from 5/6 down to 0 over six frames.
        skeleton->SetAlpha(float(framesLeft) / FADE_FRAMES);
        co_await NextFrame();
    }
    Invoke(onCompleted);
    BoardSpawner::Instance().Despawn(Owner());
}

void Rocket::Show()
{
    StartRoutine(DoShow());
}

Routine Rocket::DoShow()
{
    const Vec2 top = TopOfFlight(Owner());
    skeleton->Stop();
    // `Play` starts the clip and gives its length, so the burst comes halfway through.
    co_await Seconds(skeleton->Play("animation") / 2);
    BoardSpawner::Instance().PlayEffect(PrefabManager::RocketExploding, top);
    co_await NextFrame();
    BoardSpawner::Instance().Despawn(Owner());
}

} // namespace Lumo::Board
