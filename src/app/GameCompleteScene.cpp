/*
 * Assembles the object tree of the scene that follows a won level and hands its moving parts to
 * one GameCompleteController, whose fields the helpers fill. BuildGameCompleteScene makes the
 * controller and the camera first, because the helpers take them by reference, then the scenery
 * and characters, then the interface canvas. Much of it starts out of sight: the score panel waits
 * above the top edge, while the stars, the badge and the buttons are switched off here. Placement
 * that depends on the screen's shape sits in callbacks given to Display::Follow.
 */
#include "app/GameCompleteScene.h"

#include "core/DataManager.h"
#include "engine/particles/Particles.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "events/EventLayouts.h"
#include "events/piggy_bank/GUIPiggyBankCollectCoin.h"
#include "level/complete/GameCompleteController.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace Lumo
{

namespace
{

using Kit::Tone;

constexpr float SUNBURST_TURN_SECONDS = 30;
/// The panel waits this far above the screen.
constexpr float PANEL_WAITING_Y = 400;

// The scale goes on the object, not the sprite, so a caller can replace it later through Owner().
Sprite& AddSprite(Object& parent, Picture picture, int order, Vec2 at, float scale)
{
    Object& object = parent.AddChild(picture.Name(), at);
    object.SetLocalScale(scale);
    return object.Add<Sprite>(picture, order);
}

void AddCountry(Object& scene)
{
    Object& sky = AddSprite(scene, "scenery/woodland_sky", -5, {0, 0}, 1).Owner();
    Object& land = AddSprite(scene, "scenery/woodland_land", -3, {0, -7.6f}, 1).Owner();
    Object& bunting = AddSprite(scene, "level/bunting", -2, {0, 14.5f}, 1).Owner();
    // Up to an aspect of 0.75 the stretch stays 1. At 1.5 it is 2, so the sky is scaled to 2.2 and
    // the land to 2.5. The captures refer to the scene's objects, so they stay valid after this
    // function returns.
    Display::Follow(sky, [&sky, &land, &bunting] {
        const float stretch = std::max(Display::Aspect() / 0.75f, 1.f);
        sky.SetLocalScale(1.1f * stretch);
        land.SetLocalScale(1.25f * stretch);
        bunting.SetLocalScale(stretch);
    });
    scene.AddChild("Confetti", {0, 17}).Add<Particles>("confetti_rain", -1);

    Sprite& sunburst = AddSprite(scene, "level/sunburst", -4, {0, -3}, 1.9f);
    sunburst.SetColor(Color::Hex(0xFFF6C2, 0.8f));
    // A whole turn ends on the angle it began with, and the linear ease keeps the speed even at 12
    // degrees a second, so the seam between two loops can't be seen.
    Tweens::Rotate(sunburst.Owner(), -360, SUNBURST_TURN_SECONDS).SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
}

void AddCharacters(Object& scene, const Camera& camera, GameCompleteController& controller)
{
    constexpr float ASPECT_FOR_FULL_SIZE = 9.f / 16;
    // On a taller screen they stand higher on the hill, below the panel that comes down to meet them.
    constexpr float SHARE_OF_ROOM = 0.3f;
    Object& place = scene.AddChild("Characters");
    Display::Follow(place, [&place, &camera] {
        // World units for one interface unit. A view 20 units high over a canvas of 2000 gives
        // 0.01, so 300 units of extra height lift the characters by 0.3 * 300 * 0.01 = 0.9.
        const float unitsAnInterfaceUnit = camera.View(Display::Aspect()).Size().y / Canvas::ExpandedSize().y;
        const float rise = SHARE_OF_ROOM * Canvas::ExtraHeight() * unitsAnInterfaceUnit;
        place.SetLocalPosition({0, -9.6f + rise});
        // Screens narrower than 9:16 shrink the group in proportion: an aspect of 0.45 gives 0.8
        // of the full 1.15, which is 0.92. Wider screens are capped at the full size.
        place.SetLocalScale(1.15f * std::min(Display::Aspect() / ASPECT_FOR_FULL_SIZE, 1.f));
    });
    // What the scene does with them, apart from where the screen's shape puts them.
    Object& group = place.AddChild("Cast");
    // The controller gets the inner object, so whatever it moves or scales there adds to the
    // placement above and isn't overwritten by the callback.
    controller.animationGroup = group;

    controller.child = group.AddChild("Hero", {-3.2f, 0}).Add<Skeleton>();
    controller.wolf = group.AddChild("Wolf", {3, 0}).Add<Skeleton>("wolf");
    // Orders 5 and 4 put the wolf before the sheep, and both before the scenery, which uses -5 to
    // -1.
    controller.wolf->SetOrder(5);

    Object& baby = group.AddChild("Baby", {-5.8f, 0.2f});
    baby.SetLocalScale(3.2f);
    controller.otherChild = baby.Add<Skeleton>("sheep", "idle");
    controller.otherChild->SetOrder(4);
}

void AddScorePanel(Object& canvas, GameCompleteController& controller)
{
    UiRect& group = UiRect::Create(canvas, "Score Panel", {0, PANEL_WAITING_Y}).SetAnchor(Anchor::TOP);
    controller.scoreGroup = group;
    Object& panel = group.Owner();

    controller.trumpetDecor = Kit::Rig(panel, "trumpets", {0, -60}, 1, "");
    controller.trumpetDecor->SetEnabled(false);
    Kit::Panel(panel, "ui/frame", {0, -40}, {660, 600});
    Kit::Panel(panel, "ui/paper", {0, -40}, {590, 530});
    Kit::Ribbon(panel, fmt::format("Chapter {}", DataManager::SelectedLevel()), {0, 260}, 740);
    Kit::Body(panel, "Score", {0, -100}, {300, 60}, 46);
    controller.scoreText = Kit::Heading(Kit::Inset(panel, {0, -200}, {460, 130}), "0", {0, 2}, 92, 420);

    controller.stars = Kit::Stars(panel, {0, 50}, 190);
    // Stars and effects are paired by index, so starEffects needs at least as many entries as
    // there are stars.
    for (std::size_t i = 0; i < controller.stars.size(); ++i)
    {
        Object& star = *controller.stars[i];
        star.SetActive(false);
        // The sparkle hangs from the panel, not from the star, so it isn't switched off along with
        // it. WorldToLocal turns the star's place into the panel's own coordinates.
        Object& sparkle = panel.AddChild("Sparkle", panel.WorldToLocal(star.Position()));
        controller.starEffects[i] = sparkle.Add<Particles>("star_stamp");
        // Keeps the burst from going off merely because its object becomes active; it has to be
        // played explicitly.
        controller.starEffects[i]->SetPlaysOnEnable(false);
    }

    Object& badge = Kit::Icon(panel, "level/best_score", {335, -285}, 250).Owner();
    badge.SetName("Best Score");
    badge.SetLocalRotation(-10);
    badge.SetActive(false);
    controller.highscoreBadge = badge.Add<CanvasGroup>();
}

void AddButtons(Object& canvas, GameCompleteController& controller)
{
    constexpr float SPACING = 55;
    constexpr float HEIGHT = 200;
    // On a taller screen they come up the hill towards the characters, who stand higher too, so that no wide band
    // of empty grass parts them.
    constexpr float SHARE_OF_ROOM = 0.45f;
    UiRect& place = UiRect::Create(canvas, "Buttons").SetAnchor(Anchor::BOTTOM);
    Display::Follow(place,
                    [&place] { place.SetAnchoredPosition({0, HEIGHT + (SHARE_OF_ROOM * Canvas::ExtraHeight())}); });
    Object& group = place.Owner();
    controller.buttons = group.Add<CanvasGroup>();
    group.SetActive(false);

    // Centred, however many there are.
    Object& row = Kit::Row(group, {0, 0}, SPACING);
    Kit::RoundButton(row, Tone::Blue, "icons/home", {0, 0}, 150)
        .OnClick(controller, &GameCompleteController::BackToMap)
        .Owner()
        .SetName("Back To Map");
    Kit::TextButton(row, Tone::Green, "Next", {0, 0}, {440, 160})
        .OnClick(controller, &GameCompleteController::GoToNextLevel);
    // The other modes move on with every win.
    if (DataManager::SelectedLevelMode == LevelMode::NORMAL)
        Kit::RoundButton(row, Tone::Blue, "icons/replay", {0, 0}, 150)
            .OnClick(controller, &GameCompleteController::Replay)
            .Owner()
            .SetName("Replay");
}

} // namespace

void BuildGameCompleteScene(Object& scene)
{
    // Comes first because the code below stores references in its fields and binds clicks to its
    // methods.
    auto& controller = scene.AddChild("Game Complete").Add<GameCompleteController>();
    const auto& camera = scene.AddChild("Main Camera").Add<Camera>();
    controller.camera = camera.Owner();
    AddCountry(scene);
    AddCharacters(scene, camera, controller);

    Object& canvas = scene.AddChild("Interface");
    canvas.Add<Canvas>(CanvasOrder::SCENE);
    Object& background = UiRect::Create(canvas, "Background").Stretch().Owner();
    background.Add<TouchArea>();
    // The background is stretched over the canvas, so a tap beside the other controls reaches
    // ShowButtons.
    background.Add<Button>().OnClick(controller, &GameCompleteController::ShowButtons);

    AddScorePanel(canvas, controller);
    AddButtons(canvas, controller);
    controller.piggyBankCollectCoin = EventLayouts::BuildCollectingPig(canvas);
}

} // namespace Lumo
