/*
 * Waits out the opening animation in a routine before loading home.
 */
#include "map/home/SplashScreen.h"

#include "core/SceneNames.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{

void SplashScreen::OnStart()
{
    StartRoutine(DoInitialize());
}

Routine SplashScreen::DoInitialize()
{
    constexpr float LINGER_TIME = 1;
    animation->Owner().SetActive(true);
    // If Play returns 2, home loads after 3 seconds.
    co_await Seconds(animation->Play("animation") + LINGER_TIME);
    Scenes::Load(SceneNames::HOME);
}

} // namespace Lumo
