/*
 * Builds a menu scene and one scene for each entry of a table of tools. Register gives the scene
 * system a builder for each name; a menu button loads its tool's scene by that name, and a round
 * button there loads the menu again. Every tool gets a camera and a titled page before its own
 * build function runs.
 */
#include "devtools/DevScenes.h"

#include "devtools/SpeedTest.h"
#include "devtools/demos/AnimatedCharacterDemo.h"
#include "devtools/demos/Demo.h"
#include "devtools/demos/TextureFillTest.h"
#include "devtools/gallery/Gallery.h"
#include "devtools/settings/DebugViewController.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/kit/Kit.h"
#include "ui/overlay/FPSDisplay.h"

#include <fmt/core.h>

namespace Lumo::DevScenes
{
namespace
{

constexpr Color SKY = Color::Hex(0x4C86CF);

/// Writes its meter's reading on a label.
class FrameRateReadout : public FPSDisplay
{
public:
    Ref<Label> label;

    // Uses `label` unchecked, so it must be set before the first late update.
    void OnLateUpdate() override { label->SetText(fmt::format("{:.0f} frames a second", FPS())); }
};

void BuildFrameRate(Object& scene, Object& page)
{
    // The right side of an assignment is evaluated first, so the heading exists before the meter
    // is added.
    scene.AddChild("Meter").Add<FrameRateReadout>().label = Kit::Heading(page, "", {0, 0}, 90, 900);
}

void BuildSpeedTest(Object& scene, Object& page)
{
    Kit::Panel(page, "ui/frame", {0, 0}, {900, 700});
    scene.AddChild("Speed test").Add<SpeedTest>().report =
        Kit::Body(page, "Nanoseconds for 100,000 items\n", {0, 0}, {780, 580});
}

void BuildSpawner(Object& scene, Object& page)
{
    Demo& demo = scene.AddChild("Demo").Add<Demo>();
    // The template's function sets up a rocket: a skeleton plus a tween that starts slowly and
    // speeds up.
    demo.prefab = Template("Rocket", [](Object& rocket) {
        rocket.Add<Skeleton>("carrot", "idle");
        Tweens::LocalMoveY(rocket, 20, 10).SetEase(Ease::InQuad);
    });
    demo.invisibleObject = scene.AddChild("Cat", {-4, -10}).Add<Skeleton>("cat", "wave").Owner();
    demo.hidedMesh = scene.AddChild("Coin", {0, -8}).Add<Sprite>("icons/coin");
    demo.hidedAnimation = scene.AddChild("Peacock", {4, -10}).Add<Skeleton>("peacock", "idle");
    // Two ways of hiding: the cat's whole object is inactive, while the coin and the peacock stay
    // active with one component disabled.
    demo.invisibleObject->SetActive(false);
    demo.hidedMesh->SetEnabled(false);
    demo.hidedAnimation->SetEnabled(false);
    Kit::Heading(page, "Tap anywhere", {0, -200});
}

void BuildCharacter(Object& scene, Object&)
{
    Object& bee = scene.AddChild("Bee", {-5, -8});
    bee.Add<Skeleton>("bee", "fly");
    bee.Add<AnimatedCharacterDemo>();
    bee.SetLocalScale(2);
}

// One row of the menu. `name` is at once the button's caption, the scene's name and the page's
// title, so it must be unique and differ from MENU.
struct Tool
{
    const char* name;
    void (*build)(Object& scene, Object& page);
};

// Adding a row is enough to get both a button and a scene, because BuildMenu and Register both
// walk this table. Lambdas without captures convert to the plain function pointer in `build`.
constexpr Tool TOOLS[] = {
    {"Stored settings", [](Object&, Object& page) { DebugView::BuildDebugView(page); }},
    {"Frame rate", BuildFrameRate},
    {"Container speed", BuildSpeedTest},
    {"Spawner demo", BuildSpawner},
    {"Character demo", BuildCharacter},
    {"Flood fill demo", [](Object& scene, Object&) { scene.AddChild("Texture").Add<TextureFillTest>(); }},
    {"Gallery", [](Object&, Object&) { Gallery::Open(); }},
};

/// Gives the scene a camera, and a canvas with a title; the canvas is the page.
Object& BuildPage(Object& scene, const char* title)
{
    scene.AddChild("Camera").Add<Camera>().background = SKY;
    Object& page = Kit::SceneCanvas(scene, "Page");
    UiRect::Of(Kit::Heading(page, title, {0, -100}, 80).Owner()).SetAnchor(Anchor::TOP);
    return page;
}

void BuildMenu(Object& scene)
{
    Object& buttons = Kit::Column(BuildPage(scene, "Lumo workshop"), {0, -40});
    // `tool` refers to an element of the static table, so the click handler can hold the reference
    // after this function has returned.
    for (const Tool& tool : TOOLS)
        Kit::TextButton(buttons, Kit::Tone::Green, tool.name, {0, 0}, {700, 140}).OnClick([&tool] {
            Scenes::Load(tool.name);
        });
}

void BuildTool(const Tool& tool, Object& scene)
{
    Object& page = BuildPage(scene, tool.name);
    const Button& back =
        Kit::RoundButton(page, Kit::Tone::Blue, "icons/home", {100, -100}).OnClick([] { Scenes::Load(MENU); });
    back.Owner().SetName("Menu");
    UiRect::Of(back.Owner()).SetAnchor(Anchor::TOP_LEFT);
    // Comes last, so a tool finds the camera, title and menu button in place. Tools that need no
    // page, such as the flood fill, ignore it.
    tool.build(scene, page);
}

} // namespace

void Register()
{
    Scenes::Register(MENU, BuildMenu);
    // The builders run later, when a scene is loaded; the reference they capture stays valid
    // because TOOLS lives for the whole run.
    for (const Tool& tool : TOOLS)
        Scenes::Register(tool.name, [&tool](Object& scene) { BuildTool(tool, scene); });
}

} // namespace Lumo::DevScenes
