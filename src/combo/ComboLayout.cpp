/*
 * Builds the scene objects of the combo characters and registers templates for the effects around
 * them. BuildCombos adds the ComboManager to a ground object and fills its list through
 * BuildCharacter, which turns a Cast row into a tap area, a companion, a rig and a sign. The parts
 * are only wired together here; ComboCharacterDisplay::Configure gives them their first state
 * later. RegisterComboTemplates does not depend on BuildCombos and supplies the builders of
 * objects that are spawned by their PrefabManager name.
 */
#include "combo/ComboLayout.h"

#include "cannon/CannonLayout.h"
#include "combo/ComboBar.h"
#include "combo/ComboCharacterAnimation.h"
#include "combo/ComboCharacterDisplay.h"
#include "combo/ComboFlyingFood.h"
#include "combo/ComboKind.h"
#include "combo/ComboManager.h"
#include "combo/PowerUpCharacters.h"
#include "combo/effects/DogAnimation.h"
#include "combo/effects/ParrotFX.h"
#include "combo/effects/RainbowPopping.h"
#include "combo/effects/RocketAnimation.h"
#include "core/PrefabManager.h"
#include "engine/particles/Particles.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo::Combo
{
namespace
{

using Cannon::AddRig;

// The gaps leave room for neighbours: the sign uses 13 to 15, the companion with its effects and
// icon 31 to 33, and the blasts 100 to 102.
constexpr int GLOW_ORDER = 6;
constexpr int CHARACTER_ORDER = 12;
constexpr int BAR_ORDER = 13;
constexpr int POWER_UP_ORDER = 32;
constexpr int BLAST_ORDER = 100;

/// A character's object is at the middle of its body, where a lesson points and a dark spirit lands.
constexpr float BODY_CENTER = 1.2f;

/// Who stands where, and with which companion. The companion's places are relative to its character.
struct Cast
{
    PowerUpType type;
    const char* rig;
    float x;
    // Tints the fill of the bar and the companion's glow and trail.
    Color color;
    const char* companionRig;
    const char* icon;
    // Where the companion waits out of play, and below it the place where it shows itself.
    Vec2 hidden;
    Vec2 shown;
    bool flipped;
};

// clang-format off
constexpr Cast BEAR      {PowerUpType::Bee,    "bear",       -7.8f, Color::Hex(0xFFAE26), "bee",    "balls/booster/fire",       {-1, 5},     {0.1f, 2.7f},  false};
// The dog waits far to the side: -5.7 - 9 puts it at x = -14.7, level with the place where it is
// shown.
constexpr Cast FROG      {PowerUpType::Dog,    "frog",       -5.7f, Color::Hex(0x7FE04A), "dog",    "balls/booster/lightning",  {-9, 2.3f},  {-0.1f, 2.3f}, true};
// Both places are the same, so the carrot does not travel between them.
constexpr Cast RABBIT    {PowerUpType::Carrot, "rabbit",      5.6f, Color::Hex(0xFF6478), "carrot", "balls/booster/rocket",     {0, 2.7f},   {0, 2.7f},     false};
constexpr Cast WOODPECKER{PowerUpType::Parrot, "woodpecker",  7.8f, Color::Hex(0xBC7CFF), "parrot", "balls/booster/triple_aim", {6, 5},      {-0.1f, 2.7f}, true};
// clang-format on

ComboBar& BuildBar(Object& parent, const Cast& cast)
{
    Object& object = parent.AddChild("Bar");
    object.Add<Sprite>("combo/bar", BAR_ORDER);
    auto& bar = object.Add<ComboBar>();
    // At half progress the fill is (0.3 + 1.7) / 2 = 1 wide and sits at x = -0.35, so its left
    // edge stays at -0.85, the left edge of the full bar.
    bar.fullSize = {1.7f, 0.3f};
    bar.fill = object.AddChild("Fill").Add<Sprite>("combo/bar_fill", BAR_ORDER + 1);
    bar.fill->SetColor(cast.color);
    object.AddChild("Food", {-0.68f, 0.05f}).Add<Sprite>(KindOf(cast.type).food, BAR_ORDER + 2);
    return bar;
}

Object& BuildButton(Object& parent, const char* text, Picture picture, Color outline)
{
    // The label also serves as the name of the object.
    Object& button = parent.AddChild(text, {0, 0.1f});
    button.Add<Sprite>(picture, BAR_ORDER);
    const TextStyle style{.size = 0.55f, .outline = 0.12f, .outlineColor = outline};
    button.AddChild("Text", {0, 0.05f}).Add<WorldText>(text, style, Vec2{1.8f, 0}).SetOrder(BAR_ORDER + 1);
    return button;
}

Particles& AddTinted(Object& parent, const char* effect, Color color)
{
    // One order below the companion's rig, so that the rig is not covered by its own glow or
    // trail.
    auto& particles = parent.AddChild(effect).Add<Particles>(effect, POWER_UP_ORDER - 1);
    particles.SetTint(color);
    return particles;
}

template <class Companion>
Companion& BuildCompanion(Object& parent, const Cast& cast)
{
    Object& object = parent.AddChild("Power-up");
    auto& companion = object.Add<Companion>();
    // These are local places, because the companion is a child of the character's object.
    companion.disappearPosition = cast.hidden;
    companion.appearPosition = cast.shown;

    // The dog's rig has its origin at its feet, the others' at their middle.
    const Vec2 origin{0, cast.type == PowerUpType::Dog ? -0.7f : 0};
    companion.skeleton = AddRig(object.AddChild("Rig", origin), cast.companionRig, POWER_UP_ORDER);
    companion.skeleton->SetFlipped(cast.flipped);
    companion.powerUpSprite = object.AddChild("Icon").Add<Sprite>(cast.icon, POWER_UP_ORDER + 1);
    companion.highlightEffect = AddTinted(object, "power_up_glow", cast.color);
    companion.trailEffect = AddTinted(object, "power_up_trail", cast.color);
    return companion;
}

template <class Companion>
ComboCharacterDisplay& BuildCharacter(Object& ground, const Cast& cast)
{
    const char* tag = KindOf(cast.type).tag;
    Object& object = ground.AddChild(tag, {cast.x, Cannon::GROUND_Y + BODY_CENTER});
    // The character stays hidden until ComboCharacterDisplay::Configure switches it on, which
    // happens only with a fill amount above zero.
    object.SetActive(false);
    Cannon::AddTapArea(object, tag, {2.1f, 3.6f});

    auto& character = object.Add<ComboCharacterDisplay>();
    character.type = cast.type;
    // Relative to the middle of the body, so 1.2 + 0.3 = 1.5 above the ground.
    character.feedPoint = object.AddChild("Mouth", {0, 0.3f});
    character.powerUpFX = object.AddChild("Glow");
    character.powerUpFX->Add<Particles>("combo_ready", GLOW_ORDER);
    character.powerUpCharacter = BuildCompanion<Companion>(object, cast);

    // Takes back the BODY_CENTER that was added to the object's height, so the rig and its shadow
    // stand on the ground. Changing the constant moves the object's origin but not the feet.
    Object& feet = object.AddChild("Rig", {0, -BODY_CENTER});
    Cannon::AddShadow(feet, 2.1f);
    character.animation = feet.Add<ComboCharacterAnimation>();
    character.animation->skeleton = AddRig(feet, cast.rig, CHARACTER_ORDER);

    // The bar and both buttons share this spot; SetState in ComboCharacterDisplay shows one of
    // them at a time.
    Object& sign = feet.AddChild("Sign", {0, -0.35f});
    character.progressBar = BuildBar(sign, cast);
    character.useButton = BuildButton(sign, "Use", "combo/button/use", Color::Hex(0x1B6420));
    character.combineButton = BuildButton(sign, "Mix", "combo/button/combine", Color::Hex(0x93430A));
    return character;
}

/// A pooled rig that a script of that type drives.
template <class Script>
Object& AddActor(Object& object, std::string_view rig, float scale)
{
    Object& body = object.AddChild("Rig");
    // Only the rig is scaled, so effects added to the outer object keep their own size and offset.
    body.SetLocalScale(scale);
    object.Add<Script>().skeleton = AddRig(body, rig, BLAST_ORDER + 1);
    return body;
}

} // namespace

ComboManager& BuildCombos(Object& parent)
{
    Object& ground = Cannon::AddGround(parent, "Combos");
    auto& manager = ground.Add<ComboManager>();
    // The companion type must fit the Cast row beside it, since the compiler does not check the
    // pair. The order differs from that of COMBO_KINDS, so a place in this list is not a
    // PowerUpType.
    manager.characters = {BuildCharacter<PowerUpParrot>(ground, WOODPECKER), BuildCharacter<PowerUpBee>(ground, BEAR),
                          BuildCharacter<PowerUpDog>(ground, FROG), BuildCharacter<PowerUpCarrot>(ground, RABBIT)};
    return manager;
}

void RegisterComboTemplates()
{
    // The sprite starts without a picture; ComboFlyingFood::FlyTo sets it for each flight.
    Templates::Register(PrefabManager::FlyingFood, [](Object& object) {
        object.Add<ComboFlyingFood>().iconRenderer = object.Add<Sprite>(Picture(), BLAST_ORDER);
    });
    // The gloom that ComboCharacterDisplay spawns when a combo is lost.
    Templates::Register(PrefabManager::DarkComboParticle,
                        [](Object& object) { object.Add<Particles>("combo_dark", POWER_UP_ORDER); });
    Templates::Register(PrefabManager::RocketExploding,
                        [](Object& object) { object.Add<Particles>("rocket_burst", BLAST_ORDER + 2); });

    Templates::Register(PrefabManager::DogAnimation, [](Object& object) {
        AddActor<Board::DogAnimation>(object, "dog", 1.7f);
        // Order 100 is one below the rig's, so the dog stands in front of its sparks.
        object.AddChild("Sparks", {0, 0.8f}).Add<Particles>("lightning", BLAST_ORDER);
    });
    Templates::Register(PrefabManager::RocketBooster, [](Object& object) {
        AddActor<Board::RocketAnimation>(object, "rocket", 1);
        object.AddChild("Exhaust", {0, -1.2f}).Add<Particles>("rocket_exhaust", BLAST_ORDER);
    });
    Templates::Register(PrefabManager::ParrotAnimationFX,
                        [](Object& object) { AddActor<Board::ParrotFX>(object, "parrot", 1.3f); });
    Templates::Register(PrefabManager::PoppingBallByRainbow,
                        [](Object& object) { AddActor<Board::RainbowPopping>(object, "rainbow_pop", 1); });
}

} // namespace Lumo::Combo
