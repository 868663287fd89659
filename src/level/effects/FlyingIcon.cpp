/*
 * Flies a pooled icon along a bent path to a target, then runs the caller's callback. Show resets
 * the icon's alpha, scale and rotation and starts Fly, which builds one tween sequence, waits for
 * it and gives the icon back to the pool. With the star effect, a separate trail object follows
 * the icon.
 */
#include "level/effects/FlyingIcon.h"

#include "board/BoardSpawner.h"
#include "core/PrefabManager.h"
#include "core/Utils.h"
#include "engine/core/Random.h"
#include "engine/particles/Particles.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace Lumo
{

namespace
{

constexpr float SWELL_SECONDS = 0.2f;
constexpr float FLIGHT_SECONDS = 2;
/// How far the middle of the flight lies beside the straight line.
constexpr float BEND = 3;
/// The bend keeps this far from the sides of the screen.
constexpr float EDGE_MARGIN = 1.5f;
constexpr float STAR_BURST_DELAY = 0.8f;
constexpr float TRAIL_FADE_SECONDS = 1;

} // namespace

void FlyingIcon::Show(Picture icon, Vec2 targetPosition, float finalScale, bool isStarEffect, Callback onComplete)
{
    iconSpriteRenderer->SetEnabled(true);
    iconSpriteRenderer->SetPicture(icon);
    iconSpriteRenderer->SetAlpha(0);
    Owner().SetLocalRotation(0);
    Owner().SetLocalScale(0);
    StartRoutine(Fly(targetPosition, finalScale, isStarEffect, std::move(onComplete)));
}

Routine FlyingIcon::Fly(Vec2 targetPosition, float finalScale, bool isStarEffect, Callback onComplete)
{
    Object& self = Owner();
    const Vec2 start = self.Position();
    const Vec2 side = Normalized(Utils::PerpendicularClockwise(start - targetPosition));
    Vec2 middle = Lerp(start, targetPosition, 0.5f) + side * (Random::Effects().Chance(0.5f) ? BEND : -BEND);
    // The range is symmetric about x = 0: with the view's right edge at 5, the bend stays between
    // -3.5 and 3.5.
    const float reach = std::max(Camera::MainView().max.x - EDGE_MARGIN, 0.f);
    middle.x = std::clamp(middle.x, -reach, reach);

    const Sequence flight(self);
    flight.Insert(0, Tweens::Scale(self, isStarEffect ? 2.5f : 3.5f, SWELL_SECONDS).SetEase(iconScaleCurve))
        .Insert(0, Tweens::Fade(*iconSpriteRenderer, 1, 0.5f))
        .Insert(SWELL_SECONDS,
                Tweens::MoveAlong(self, {middle, targetPosition}, FLIGHT_SECONDS, {.shape = PathShape::CatmullRom}))
        .Insert(SWELL_SECONDS, Tweens::Scale(self, finalScale, FLIGHT_SECONDS))
        .SetEase(Ease::InExpo);

    Ref<Object> trail;
    if (isStarEffect)
    {
        // The trail is an object of its own, moved by OnUpdate, so it can outlast the icon.
        trail = BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::StarTrail, start);
        flight.Insert(SWELL_SECONDS, Tweens::Rotate(self, 360, FLIGHT_SECONDS)).OnUpdate([&self, trail] {
            trail->SetPosition(self.Position());
        });
        // The position is read when the burst fires, not now, so it appears where the star has got
        // to.
        After(STAR_BURST_DELAY,
              [&self] { BoardSpawner::Instance().PlayEffect(PrefabManager::StarOutParticle, self.Position()); });
    }
    co_await flight;

    Invoke(onComplete);
    if (trail)
    {
        // Stopped first and despawned a second later, so that what is left of the trail can fade.
        trail->Get<Particles>()->Stop();
        BoardSpawner::Instance().DespawnAfterDelay(*trail, TRAIL_FADE_SECONDS);
    }
    BoardSpawner::Instance().Despawn(self);
}

} // namespace Lumo
