/*
 * Builds the overlay's objects under a scene and hands them to the fields of `GlobalUIManager`.
 * The parts share one canvas, but their layers have their own sorting orders, so the curtain at
 * 100 covers the loading screen at 90 and the lent popups at 2. The shadow and the loading screen
 * start hidden; the curtain is hidden later, by its `Configure`.
 */
#include "ui/overlay/OverlayLayout.h"

#include "engine/platform/Display.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/kit/Kit.h"
#include "ui/overlay/FPSDisplay.h"
#include "ui/overlay/GUITransitionScreen.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/GUIRewardCollector.h"

namespace Lumo
{
namespace
{

/// The part of the screen that the curtain's rig hides at scale 1.
const Vec2 CURTAIN_REACH{1440, 2520};

GUITransitionScreen& BuildCurtain(Object& canvas)
{
    Object& layer = Kit::Layer(canvas, "Curtain", CanvasOrder::CURTAIN).Owner();
    auto& curtain = layer.Add<GUITransitionScreen>();
    curtain.touchShield = layer.Add<TouchArea>();
    // No clip is given, since the transition screen chooses what the rig plays.
    curtain.skeletonAnimation = Kit::Rig(layer, "curtain", {0, 0}, 1, {});

    // A window can be given any shape.
    const auto cover = [&layer, &rig = curtain.skeletonAnimation->Owner()] {
        // A layer of 2160 by 1620 needs 1.5 across and 0.64 down, so the rig is scaled to 1.5. The
        // 1 keeps it from ever shrinking.
        const Vec2 needed = UiRect::Of(layer).Size() / CURTAIN_REACH;
        rig.SetLocalScale(std::max({1.f, needed.x, needed.y}));
    };
    cover();
    // Measuring is put off with `After`, so that the layer can take its new size first. `cover` is
    // a local and must be captured by value.
    Display::OnResized().Subscribe(curtain, [&curtain, cover] { curtain.After(0, cover); });
    return curtain;
}

Object& BuildLoadingScreen(Object& canvas)
{
    Object& layer = Kit::Layer(canvas, "Loading Screen", CanvasOrder::LOADING).Owner();
    Kit::Shade(layer, Ink::NIGHT.WithAlpha(0.7f));
    Object& spinner = Kit::Icon(layer, "ui/spinner", {0, 60}, 240).Owner();
    // Linear easing keeps the speed even from one turn to the next, and real time keeps it turning
    // if the game's clock stops.
    Tweens::Rotate(spinner, -360, 1.4f).SetEase(Ease::Linear).SetLoops(Tween::FOREVER).UseRealTime();
    Kit::Heading(layer, "Please wait...", {0, -140});
    layer.SetActive(false);
    return layer;
}

} // namespace

GlobalUIManager& BuildOverlay(Object& scene)
{
    Object& root = scene.AddChild("Global UI");
    auto& overlay = root.Add<GlobalUIManager>();
    overlay.fpsManager = root.Add<FPSDisplay>();
    Object& canvas = Kit::SceneCanvas(root, "Global Canvas");

    overlay.popupsContainer = Kit::Layer(canvas, "Global Popups", CanvasOrder::POPUPS).Owner();
    overlay.rewardCollector = BuildRewardCollector(canvas);
    overlay.shadowCanvas = Kit::Layer(canvas, "Shadow Screen", CanvasOrder::SCENE);
    overlay.shadowImage = Kit::Shade(overlay.shadowCanvas->Owner(), CLEAR);
    // Even a clear shade would take the scene's touches, so it stays disabled until
    // `ShowShadowScreen`.
    overlay.shadowImage->SetEnabled(false);
    overlay.loadingScreen = BuildLoadingScreen(canvas);
    overlay.transitionScreen = BuildCurtain(canvas);
    return overlay;
}

} // namespace Lumo
