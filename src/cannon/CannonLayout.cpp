/*
 * Builds the cannon and everything around it in code. `BuildCannon` makes one object that keeps
 * its scale and carries the manager, ammunition, shooting, display and input, and under it a
 * ground that shrinks on narrow screens and holds the cat, the box, the bag and the peacock. The
 * helpers create objects, add components and connect their references, and hand the main component
 * back to be stored or returned. `RegisterCannonTemplates` stands apart: it records how to build
 * the effects and icons that are spawned during play.
 */
#include "cannon/CannonLayout.h"

#include "cannon/CannonAmmo.h"
#include "cannon/CannonDisplay.h"
#include "cannon/CannonInput.h"
#include "cannon/CannonManager.h"
#include "cannon/CannonShooting.h"
#include "cannon/CatAnimation.h"
#include "cannon/MoreBallsBagController.h"
#include "cannon/aim/AimLine.h"
#include "cannon/aim/BoosterRangeController.h"
#include "cannon/ammo/AmmoBox.h"
#include "cannon/ammo/AmmoCleaner.h"
#include "combo/effects/GiraffeAnimation.h"
#include "combo/effects/PeacockAnimation.h"
#include "core/LayerOrderContants.h"
#include "core/PrefabManager.h"
#include "core/TagManager.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFrame.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo::Cannon
{
namespace
{

using namespace LayerOrderContants;

constexpr Vec2 SHOOTING_PLACE{0, -9.2f};
constexpr float DESIGN_ASPECT = 9.f / 16;
constexpr int AIM_LINES = 3;

// Draw orders from back to front. The gaps leave room for the `+ 1` used where two parts share a
// place, as with the scope's picture over its view.
constexpr int SHADOW_ORDER = 4;
constexpr int PEACOCK_ORDER = 5;
constexpr int MARKER_ORDER = 95;
constexpr int GIRAFFE_ORDER = 110;
constexpr int SCOPE_ORDER = 120;
constexpr int REWARD_ICON_ORDER = 130;

// The design's aspect is 0.5625. A taller screen of 9 to 18 has 0.5, which gives about 0.89; a
// wider one of 3 to 4 would give 1.33 and is held at 1, so the ground does not grow beyond its
// design.
float GroundScale()
{
    return std::min(1.f, Display::Aspect() / DESIGN_ASPECT);
}

/// Keeps its object at its full scale on a screen as wide as the design, and smaller on a narrower one, with the view
/// of a camera that it frames; again whenever the screen changes its shape. It acts once its object is first active.
class ShrinksWithTheScreen : public Component
{
public:
    /// That camera's half height is `framedHalfHeight` at full scale.
    explicit ShrinksWithTheScreen(float fullScale = 1, Camera* framed = nullptr, float framedHalfHeight = 0)
        : m_FullScale(fullScale), m_Framed(framed), m_FramedHalfHeight(framedHalfHeight)
    {
    }

    void OnCreate() override
    {
        Display::Follow(*this, [this] { Fit(); });
    }

private:
    // Frame and camera shrink by the same factor, so the picture in the frame keeps its
    // magnification. At 0.89, a half height of 2.65 becomes about 2.36.
    void Fit()
    {
        Owner().SetLocalScale(m_FullScale * GroundScale());
        if (m_Framed)
            m_Framed->SetHalfHeight(m_FramedHalfHeight * GroundScale());
    }

    float m_FullScale;
    // Empty for an object that frames no camera; then just the scale is set.
    Ref<Camera> m_Framed;
    float m_FramedHalfHeight;
};

Sprite& AddSprite(Object& parent, std::string name, Picture picture, int order, Vec2 position = {0, 0})
{
    return parent.AddChild(std::move(name), position).Add<Sprite>(picture, order);
}

CatAnimation& BuildCat(Object& ground)
{
    Object& object = ground.AddChild("Cat", {-2.7f, GROUND_Y});
    AddShadow(object, 3.6f);
    auto& cat = object.Add<CatAnimation>();
    cat.skeleton = AddRig(object, "cat", UNDERLAYER_CANNON + 1);
    return cat;
}

AmmoBox& BuildBox(Object& ground, Vec2 nextBall)
{
    // The box's origin is 0.85 above the ground, so the shadow hangs from a foot 0.85 below it and
    // falls on the ground line.
    Object& object = ground.AddChild("Ammo Box", {nextBall.x, GROUND_Y + 0.85f});
    AddShadow(object.AddChild("Foot", {0, -0.85f}), 3.2f);
    AddSprite(object, "Inside", "cannon/box/inside", UNDERLAYER_BOX);

    auto& box = object.Add<AmmoBox>();
    box.brokenBox = AddSprite(object, "Broken", "cannon/box/broken", TOPLAYER_CANNON);
    box.normalBox = AddSprite(object, "Whole", "cannon/box/whole", TOPLAYER_CANNON + 1);
    box.highlight = AddSprite(object, "Highlight", "cannon/box/highlight", TOPLAYER_BOX);

    const TextStyle digits{.size = 1, .outline = 0.12f, .outlineColor = Color::Hex(0x44230A), .shadow = 0.04f};
    box.ballAmountText = object.AddChild("Shots", {0, -0.08f}).Add<WorldText>("", digits, Vec2{1.5f, 0});
    box.ballAmountText->SetOrder(BALL_AMOUNT_BACKGROUND);

    // The arrows and the sparks are children of the ground and not of the box, because `nextBall`
    // is given in the ground's space.
    box.swapArrows = AddSprite(ground, "Swap Arrows", "cannon/swap", BALL_IN_QUEUE - 1, nextBall + Vec2{0, 0.15f});
    box.switchFx = ground.AddChild("Swap Sparks", nextBall).Add<Particles>("ammo_swap", SWITCH_BALL_BUTTON);
    // Without this, the sparks would go off as soon as the object became active, not on a swap.
    box.switchFx->SetPlaysOnEnable(false);
    return box;
}

CannonAmmo& BuildAmmo(Object& cannon, Object& ground)
{
    constexpr Vec2 NEXT_BALL{2.7f, -1.05f};
    constexpr Vec2 THIRD_BALL{1.1f, GROUND_Y + 0.8f};

    auto& ammo = cannon.Add<CannonAmmo>();
    ammo.box = BuildBox(ground, NEXT_BALL);
    // The order is that of the queue's slots: loaded, next, third. The last is needed when the
    // triple swap lengthens the queue to three. The loaded ball's anchor has no offset, so it lies
    // at the ground's origin, where the cannon stands.
    ammo.ammoPositions = {ground.AddChild("Loaded Ball"), ground.AddChild("Next Ball", NEXT_BALL),
                          ground.AddChild("Third Ball", THIRD_BALL)};
    ammo.queueBallSpawnPos = ammo.ammoPositions[1];

    ammo.reloadButtonTransform = ground.AddChild("Reload Button", NEXT_BALL + Vec2{0, -0.5f});
    // The button and the loaded ball carry the same tag, so `CannonInput` swaps the balls on a tap
    // on either.
    AddTapArea(*ammo.reloadButtonTransform, TagManager::RELOAD_BALL, {3, 3.6f});
    AddTapArea(*ammo.ammoPositions[0], TagManager::RELOAD_BALL, {1.8f, 1.8f});
    return ammo;
}

/// The long aim's window on the far end of a path.
void BuildScope(CannonDisplay& display, Object& parent)
{
    constexpr float VIEW = 5.3f;
    constexpr auto LAYER = "Scope";

    display.extendCamera = parent.AddChild("Long Aim Camera");
    auto& camera = display.extendCamera->Add<Camera>(VIEW / 2 * GroundScale(), Camera::Role::Inset);
    // The camera leaves out the layer that its own frame is on; otherwise the window could show
    // itself inside its picture.
    camera.layers = LayerMask::All().Without({LAYER});
    camera.background = Color::Hex(0x3F62B5);
    display.extendCamera->SetActive(false);

    // The display moves this frame sideways only, so the height given here is the one it keeps.
    Object& frame = parent.AddChild("Long Aim Frame", {0, -2});
    frame.SetLayer(LAYER);
    // It is first shown, and sized, after its width has been measured.
    frame.SetLocalScale(GroundScale());
    frame.Add<ShrinksWithTheScreen>(1, &camera, VIEW / 2);
    frame.Add<CameraFrame>(camera, Vec2{VIEW, VIEW}).SetOrder(SCOPE_ORDER);
    frame.Add<Sprite>("cannon/scope", SCOPE_ORDER + 1);
    frame.SetActive(false);
    display.extendCameraLayout = frame;
}

CannonDisplay& BuildDisplay(Object& scene, Object& cannon, Object& container)
{
    auto& display = cannon.Add<CannonDisplay>();
    // As a child of the container, the muzzle follows any turn of it, and `ShowShootingEffect`
    // takes the place and direction of the sparks from here.
    display.cannonTop = container.AddChild("Muzzle", {0, 1});
    display.boosterRange = cannon.Add<BoosterRangeController>();
    for (int i = 0; i < AIM_LINES; ++i)
        display.aims.emplace_back(cannon.AddChild("Aim Line").Add<AimLine>());
    BuildScope(display, scene);
    return display;
}

MoreBallsBagController& BuildBag(Object& ground)
{
    Object& object = ground.AddChild("More Balls Bag", {-0.1f, GROUND_Y + 0.5f});
    auto& bag = object.Add<MoreBallsBagController>();
    // The rig hangs 0.9 below the bag's origin, which leaves the origin as the middle of the tap
    // area.
    bag.bagAnimation = AddRig(object.AddChild("Rig", {0, -0.9f}), "bag", BALL_IN_EXTEND_BOX + 1);
    bag.bagCollider = AddTapArea(object, TagManager::BUY_10_MOVE, {2, 2.2f});
    // Called last, when the rig and the tap area are both in place.
    bag.Configure();
    return bag;
}

Board::PeacockAnimation& BuildPeacock(Object& ground)
{
    // On the rise behind the box and the rabbit, with its feet above the rabbit's ears and the swap arrows.
    Object& object = ground.AddChild("Peacock", {3.9f, 1.9f});
    auto& peacock = object.Add<Board::PeacockAnimation>();
    peacock.skeleton = AddRig(object, "peacock", PEACOCK_ORDER);
    // The peacock stays unseen until its skeleton is enabled.
    peacock.skeleton->SetEnabled(false);
    return peacock;
}

Board::GiraffeAnimation& BuildGiraffe(Object& parent)
{
    Object& object = parent.AddChild("Giraffe");
    // The giraffe hangs from the scene and not from the ground, so it needs its own shrinking;
    // under the ground it would shrink twice. At a ground scale of 0.89 its 1.5 becomes about
    // 1.33.
    object.Add<ShrinksWithTheScreen>(1.5f);
    auto& giraffe = object.Add<Board::GiraffeAnimation>();
    giraffe.skeleton = AddRig(object, "giraffe", GIRAFFE_ORDER);
    giraffe.skeleton->SetEnabled(false);

    Object& mouth = object.AddChild("Reach");
    mouth.SetLayer(TAP_LAYER);
    giraffe.collision = mouth.Add<Collider>();
    giraffe.collision->SetCircle(3.2f);
    giraffe.collision->SetTrigger(true);
    // The reach starts switched off, like the skeleton, so it touches nothing until it is enabled.
    giraffe.collision->SetEnabled(false);
    return giraffe;
}

} // namespace

Object& AddGround(Object& parent, std::string name)
{
    Object& ground = parent.AddChild(std::move(name));
    // This sets the place in the world and not an offset from the parent. Under the cannon, which
    // stands at the same point, the ground therefore gets no offset of its own.
    ground.SetPosition(SHOOTING_PLACE);
    ground.Add<ShrinksWithTheScreen>();
    return ground;
}

Skeleton& AddRig(Object& object, std::string_view rig, int order)
{
    auto& skeleton = object.Add<Skeleton>(rig);
    skeleton.SetOrder(order);
    return skeleton;
}

// The height is fixed, so a wider shadow is also a flatter one.
void AddShadow(Object& feet, float width)
{
    AddSprite(feet, "Shadow", "cannon/shadow", SHADOW_ORDER).SetSize(Vec2{width, 0.55f});
}

// This changes the object itself, its tag, depth and layer, so an object can serve as one tap
// area. The input recognises a tap by comparing this tag, so it must be one that `HandlePressUI`
// knows if a tap is to do something.
Collider& AddTapArea(Object& object, std::string_view tag, Vec2 size)
{
    object.SetTag(tag);
    object.SetLocalDepth(-1); // In front of the walls.
    object.SetLayer(TAP_LAYER);
    auto& area = object.Add<Collider>();
    area.SetBox(size);
    return area;
}

CannonParts BuildCannon(Object& parent)
{
    // The balls are children of this object, and are sized by the board, so it is the one that does not shrink.
    Object& object = parent.AddChild("Cannon");
    object.SetPosition(SHOOTING_PLACE);
    Object& ground = AddGround(object, "Cannon Ground");

    auto& cannon = object.Add<CannonManager>();
    // The container has to exist before `BuildDisplay` runs, which hangs the muzzle from it.
    cannon.cannonContainer = object.AddChild("Cannon Container");
    cannon.cat = BuildCat(ground);
    cannon.ammo = BuildAmmo(object, ground);
    cannon.ammoCleaner = object.Add<AmmoCleaner>();
    cannon.shooting = object.Add<CannonShooting>();
    cannon.display = BuildDisplay(parent, object, *cannon.cannonContainer);
    cannon.input = object.Add<CannonInput>();
    // Aim angles start from the cannon object, which is not the ground but stands at the same
    // point.
    cannon.input->groundTransform = object;
    // The manager keeps no reference to these last three here; the caller gets them in the result.
    // Braces evaluate from left to right, so they are created in this order.
    return {cannon, object, BuildBag(ground), BuildPeacock(ground), BuildGiraffe(parent)};
}

// Each name is the one that spawning code asks for: `ShowShootingEffect` uses the muzzle sparks
// and `FlyRewardIcon` the two reward icons.
void RegisterCannonTemplates()
{
    Templates::Register(PrefabManager::NormalBallTrailParticle,
                        [](Object& object) { object.Add<Particles>("ball_trail", TRAIL_BALL_EFFECT); });
    Templates::Register(PrefabManager::ShootingParticle,
                        [](Object& object) { object.Add<Particles>("muzzle", TOPLAYER_CANNON); });
    Templates::Register(PrefabManager::BoosterHighlight, [](Object& object) {
        object.Add<Sprite>("cannon/marker", MARKER_ORDER);
        object.Add<Particles>("blast_marker", MARKER_ORDER + 1);
    });
    // `FlyRewardIcon` uses the sprite without testing for it, so both icon templates must add one.
    Templates::Register(PrefabManager::BoosterLongAim,
                        [](Object& object) { object.Add<Sprite>("balls/booster/long_aim", REWARD_ICON_ORDER); });
    Templates::Register(PrefabManager::BoosterSwap3Balls,
                        [](Object& object) { object.Add<Sprite>("balls/booster/swap", REWARD_ICON_ORDER); });
}

} // namespace Lumo::Cannon
