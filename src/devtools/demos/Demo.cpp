/*
 * Switches the hidden things on once, then checks the touch on every update and spawns a rocket at
 * a random x.
 */
#include "devtools/demos/Demo.h"

#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/scene/Object.h"

namespace Lumo
{

void Demo::OnStart()
{
    invisibleObject->SetActive(true);
    hidedMesh->SetEnabled(true);
    hidedAnimation->SetEnabled(true);
}

void Demo::OnUpdate()
{
    // Only the Began phase counts, so a held finger spawns one rocket.
    if (const auto& touch = Input::CurrentTouch(); touch && touch->phase == TouchPhase::Began)
        SpawnRocket();
}

void Demo::SpawnRocket()
{
    constexpr int SPREAD = 5;
    constexpr float LIFETIME = 10;
    Object& rocket = prefab.Instantiate();
    rocket.SetPosition({Random::Effects().Int(-SPREAD, SPREAD), 0});
    After(LIFETIME, Guarded(rocket, [&rocket] { rocket.Destroy(); }));
}

} // namespace Lumo
