/*
 * Builds the splash picture of sky, moon, logo and cat, and hands the cat, still switched off, to
 * the SplashScreen.
 */
#include "app/OpeningScenes.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "map/home/SplashScreen.h"
#include "map/story/Stage.h"

namespace Lumo
{

void BuildSplashScene(Object& scene)
{
    Stage& stage = Stage::Create(scene);
    stage.AddSprite("home/splash_sky", {0, 0}, Stage::SKY);

    Object& moon = stage.AddSprite("home/splash_moon", {0, 3.5f}, Stage::LAND, 0).Owner();
    // The moon was added at scale 0, so it grows from nothing; OutBack carries it slightly past
    // full size before it settles.
    Tweens::Scale(moon, 1.f, 0.45f).SetEase(Ease::OutBack);
    stage.AddActor("logo", "appear", {0, -7}, 0.85f).Play("appear");

    Skeleton& cat = stage.AddActor("splash_cat", {}, {0, -0.9f}, 1.55f);
    cat.Owner().SetActive(false);
    scene.AddChild("Splash Screen").Add<SplashScreen>().animation = cat;
}

} // namespace Lumo
