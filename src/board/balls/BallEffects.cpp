/*
 * Plays a tinted effect at the top of the scene and returns it to the pool after the particles'
 * duration, or at once if the template holds no particles.
 */
#include "board/balls/BallEffects.h"

#include "board/BoardSpawner.h"
#include "engine/particles/Particles.h"

namespace Lumo::BallEffects
{

void Play(std::string_view path, Vec2 position, Color tint)
{
    BoardSpawner& spawner = BoardSpawner::Instance();
    Object& effect = spawner.SpawnOutsidePool(path, position);
    Particles* particles = effect.GetInChildren<Particles>();
    if (!particles)
        return spawner.Despawn(effect);

    particles->SetTint(tint);
    spawner.DespawnAfterDelay(effect, particles->Duration());
}

} // namespace Lumo::BallEffects
