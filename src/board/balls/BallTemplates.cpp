/*
 * Registers a builder under a template path for the ball views and for the shields, characters and
 * effects that go with them. RegisterBall makes the common skeleton of objects, and then a dress
 * function adds what sets one kind apart. AddPart is the base of most dressing: it hangs a
 * drawable on the ball's sprite and lists it in the view's parts, from which BaseBallView sorts
 * it. Orders given to parts are offsets from the ball's own order, while free-standing effects get
 * absolute ones.
 */
#include "board/balls/BallTemplates.h"

#include "board/balls/BallCharacters.h"
#include "board/balls/BallEffects.h"
#include "board/balls/BoosterRainbowBallView.h"
#include "board/balls/ColorBallView.h"
#include "board/balls/CreeperAnimation.h"
#include "board/balls/PowerUpBallView.h"
#include "board/balls/quest/BubbleBallViews.h"
#include "board/balls/quest/DefeatCharacter.h"
#include "board/balls/quest/QuestMatchingRescueBallView.h"
#include "board/balls/quest/RescueCharacter.h"
#include "board/balls/quest/WormCharacter.h"
#include "board/balls/quest/WormWithBagCharacter.h"
#include "board/balls/special/ChangeAmmoBallView.h"
#include "board/balls/special/ChangeAmmoText.h"
#include "board/balls/special/CloudBallView.h"
#include "board/balls/special/DarkBallView.h"
#include "board/balls/special/DeathBallView.h"
#include "board/balls/special/DeathBubbleAnimation.h"
#include "board/balls/special/DrumBallView.h"
#include "board/balls/special/MagicBallView.h"
#include "board/balls/special/PlainBallViews.h"
#include "board/balls/transforming/ClockBallView.h"
#include "board/balls/transforming/ColorChangeBallView.h"
#include "board/balls/transforming/EggBallView.h"
#include "board/balls/transforming/MaskBallView.h"
#include "board/balls/transforming/SmokeBallView.h"
#include "board/balls/transforming/SwitchSpikeBallView.h"
#include "core/PrefabManager.h"
#include "core/TagManager.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{
namespace
{

using namespace LayerOrderContants;

/// Above every ball, and below the floating scores.
constexpr int EFFECT_ORDER = 100;
// Higher than EFFECT_ORDER, so that a blast covers the pops it sets off.
constexpr int BLAST_ORDER = 110;
/// In the cannon, a booster covers the loaded ball and its emblem.
constexpr int BOOSTER_LIFT = 2;

/// Registers "Prefabs/Balls/<name>": the bones of every ball, dressed by `dress`.
template <class View>
void RegisterBall(const std::string& name, int boardOrder, std::function<void(View&)> dress = {})
{
    // The root holds "Body" and "Colliders" side by side, and "Ball" sits inside "Body". Scaling
    // the body to the cell therefore leaves the colliders alone. The dress function comes last
    // because AddPart needs ballSprite to be set. Both captures are copies, as the builder
    // outlives this call.
    Templates::Register("Prefabs/Balls/" + name, [boardOrder, dress](Object& object) {
        object.SetTag(TagManager::BALL);
        View& view = object.Add<View>();
        view.boardOrder = boardOrder;
        view.body = object.AddChild("Body");
        view.ballSprite = view.body->AddChild("Ball").template Add<Sprite>();
        view.collidersContainer = object.AddChild("Colliders");
        Invoke(dress, view);
    });
}

/// A drawable on an object of its own, which pops with the ball's sprite.
template <class T, class... Args>
T& AddPart(BaseBallView& view, const char* name, int orderOffset, Args&&... args)
{
    // Being a child of the sprite's object, the part shares its scale and is found by the fade in
    // BaseBallView::Pop. The entry in parts carries the offset: 1 draws over the sprite, -1 behind
    // it.
    T& drawable = view.ballSprite->Owner().AddChild(name).Add<T>(std::forward<Args>(args)...);
    view.parts.push_back({drawable, orderOffset});
    return drawable;
}

// Puts a character component on the skeleton's own object and points it at that skeleton, so the
// character's animation calls have a rig to act on.
template <class Character>
Character& Drive(Skeleton& skeleton)
{
    auto& character = skeleton.Owner().Add<Character>();
    character.characterAnimation = skeleton;
    return character;
}

// The rig's name serves twice, as the name of the child object and as the skeleton to load. It
// starts in the "idle" clip.
template <class Character>
Character& AddCharacter(BaseBallView& view, const char* rig, int orderOffset)
{
    return Drive<Character>(AddPart<Skeleton>(view, rig, orderOffset, rig, "idle"));
}

/// An effect that waits to be played.
Particles& AddIdleEffect(BaseBallView& view, const char* effect, int orderOffset)
{
    auto& particles = AddPart<Particles>(view, "Effect", orderOffset, effect);
    // The view decides when it plays, so enabling the ball must not set it off.
    particles.SetPlaysOnEnable(false);
    return particles;
}

// Takes the shared base class, so one function dresses every kind of view that derives from
// ItemBallView. The item is drawn one step over the ball.
void AddItem(ItemBallView& view)
{
    view.itemSprite = AddPart<Sprite>(view, "Item", 1);
}

// Lists the sprite as a part of itself. ConfigureBallSortingOrder sorts the sprite at offset 0
// first and the parts afterwards, so the later offset of 2 is the one that stays: at order 10 the
// sprite ends at 12.
void LiftSprite(BaseBallView& view)
{
    view.parts.push_back({view.ballSprite, BOOSTER_LIFT});
}

void RegisterPlainBalls()
{
    RegisterBall<ColorBallView>("ColorBall", COLOR_BALL_IN_BOARD, AddItem);
    RegisterBall<ObstacleBallView>("ObstacleBall", COLOR_BALL_IN_BOARD);
    RegisterBall<PricklyBallView>("PricklyBall", COLOR_BALL_IN_BOARD, LiftSprite);
    RegisterBall<CollectBallView>("CollectBall", COLOR_BALL_IN_BOARD);
    // LiftSprite asks for no more than a BaseBallView, so it suits views that have no item.
    RegisterBall<Board::PowerUpBallView>("PowerUpBall", COLOR_BALL_IN_BOARD, LiftSprite);
    RegisterBall<BoosterRainbowBallView>("RainbowBall", COLOR_BALL_IN_BOARD, LiftSprite);
}

void RegisterTransformingBalls()
{
    RegisterBall<SwitchSpikeBallView>("SwitchSpikeBall", OBSTACLE_BALL_IN_BOARD);
    RegisterBall<ColorChangeBallView>("ColorChangeBall", COLOR_BALL_IN_BOARD, AddItem);
    RegisterBall<SmokeBallView>("SmokeBall", SMOKE_BALL_IN_BOARD, [](SmokeBallView& view) {
        // Beside the sprite, so that the cloud does not pulse with it.
        view.effect = AddIdleEffect(view, "smoke", -1);
        // Changing the parent does not touch the entry in parts, so the cloud is still sorted one
        // step behind the sprite. It does take the cloud out of reach of the pop's scale and fade,
        // which act on the sprite's object and its children.
        view.effect->Owner().SetParent(view.body);
    });
    // Three layers: the ball at 0, the item at 1 and the mask at 2, so the mask covers the item.
    RegisterBall<MaskBallView>("MaskBall", COLOR_BALL_IN_BOARD, [](MaskBallView& view) {
        AddItem(view);
        view.maskRenderer = AddPart<Sprite>(view, "Mask", 2);
    });
    RegisterBall<EggBallView>("EggBall", CLOUD_BALL_IN_BOARD,
                              [](EggBallView& view) { view.character = AddCharacter<EggAnimation>(view, "egg", 0); });
    RegisterBall<ClockBallView>("ClockBall", CLOUD_BALL_IN_BOARD, [](ClockBallView& view) {
        const TextStyle digits{.size = 0.5f, .outline = 0.02f, .outlineColor = WHITE};
        // The count starts blank, and the view fills it in through timeCountText.
        view.timeCountText = AddPart<WorldText>(view, "Count", 1, "", digits, Vec2{0.5f, 0});
        // The body is scaled to the column width, so this is a share of a cell: in a column 0.5
        // wide the text sits 0.015 lower.
        view.timeCountText->Owner().SetLocalPosition({0, -0.03f});
    });
}

void RegisterSpecialBalls()
{
    RegisterBall<ChangeAmmoBallView>("ChangeAmmoBall", COLOR_BALL_IN_BOARD, AddItem);
    // The spirit is drawn in front of the ball and the aura behind it. The view keeps no reference
    // to either here; they are reached through parts.
    RegisterBall<DarkBallView>("DarkBall", CLOUD_BALL_IN_BOARD, [](DarkBallView& view) {
        AddCharacter<Board::DarkBallAnimation>(view, "dark_spirit", 1);
        AddPart<Particles>(view, "Effect", -1, "dark_aura");
    });
    RegisterBall<DeathBallView>("DeathBall", COLOR_BALL_IN_BOARD,
                                [](DeathBallView& view) { AddPart<Particles>(view, "Effect", 2, "death_aura"); });
    // The sparkle, at 2, plays over the icon, at 1.
    RegisterBall<MagicBallView>("MagicBall", CLOUD_BALL_IN_BOARD, [](MagicBallView& view) {
        view.magicIcon = AddPart<Sprite>(view, "Icon", 1);
        AddPart<Particles>(view, "Effect", 2, "magic_sparkle");
    });
    RegisterBall<CloudBallView>("CloudBall", CLOUD_BALL_IN_BOARD, [](CloudBallView& view) {
        view.character = AddCharacter<CloudAnimation>(view, "cloud", 0);
    });
    RegisterBall<DrumBallView>("DrumBall", COLOR_BALL_IN_BOARD, [](DrumBallView& view) {
        LiftSprite(view);
        // Sorting adds the ball's order to the offset, so subtracting the board order here makes
        // the sum EFFECT_ORDER while the drum is on the board. If the board order were 10, the
        // offset would be 90 and the sum 100. Registering the drum with another board order means
        // changing this line too.
        view.hitEffect = AddIdleEffect(view, "drum_hit", EFFECT_ORDER - COLOR_BALL_IN_BOARD);
    });
}

void RegisterQuestBalls()
{
    constexpr std::pair<const char*, const char*> BABIES[] = {
        {"Sheep", "sheep"}, {"Bird", "bird"}, {"Pig", "pig"}, {"Porcupine", "porcupine"}};
    // Each pair makes two templates. "Sheep" gives the character
    // "Prefabs/Characters/SheepCharacter" and the ball "Prefabs/Balls/QuestSheep".
    for (const auto& [name, rig] : BABIES)
    {
        const std::string path = std::string("Prefabs/Characters/") + name + "Character";
        Templates::Register(path, [rig](Object& object) { Drive<RescueCharacter>(object.Add<Skeleton>(rig)); });
        // The ball holds the character's path and not the character itself. The path is captured
        // by value, since the string ends with this turn of the loop.
        RegisterBall<QuestMatchingRescueBallView>(std::string("Quest") + name, ANIMATION_BALL_IN_BOARD - 1,
                                                  [path](auto& view) { view.characterPath = path; });
    }

    // The worm, at -2, is drawn behind the bubble, at 0, and so seems to sit inside it.
    RegisterBall<QuestRescueBallView>("QuestWorm", QUEST_BALL_IN_BOARD, [](QuestRescueBallView& view) {
        view.character = AddCharacter<WormCharacter>(view, "worm", -2);
        // The template for the worm with a bag uses the same rig, so the skin is what takes the
        // bag away here.
        view.character->characterAnimation->SetSkin("no_bag");
        view.bubbleAnimation = AddPart<Skeleton>(view, "Bubble", 0, "bubble", "idle");
    });
    // Built like the worm: character at -2, bubble at 0.
    RegisterBall<QuestDefeatBallView>("QuestCrow", QUEST_BALL_IN_BOARD, [](QuestDefeatBallView& view) {
        view.defeatCharacter = AddCharacter<DefeatCharacter>(view, "crow", -2);
        view.bubbleAnimation = AddPart<Skeleton>(view, "Bubble", 0, "bubble", "idle");
    });
    Templates::Register("Prefabs/Characters/WormWithBag", [](Object& object) {
        object.SetLayer("Tap");
        auto& worm = Drive<WormWithBagCharacter>(object.Add<Skeleton>("worm"));
        worm.characterCollider = object.Add<Collider>();
        // With radius 0.5 and its centre 0.5 up, the circle reaches from 0 to 1 in height, so it
        // stands on the object's origin.
        worm.characterCollider->SetCircle(0.5f, {0, 0.5f});
    });
}

/// What a ball takes from the pool to wear, or sends out.
void RegisterAttachments()
{
    // These three are single pictures without a character component. They get no order here;
    // BaseBallView::Attach sorts what it hangs on a ball.
    constexpr std::pair<const char*, const char*> COVERS[] = {{PrefabManager::RockAnimation, "balls/shield/rock"},
                                                              {PrefabManager::CreeperAnimation, "balls/shield/creeper"},
                                                              {PrefabManager::GiftBallAnimation, "balls/shield/gift"}};
    for (const auto& [path, picture] : COVERS)
        Templates::Register(path, [picture](Object& object) { object.Add<Sprite>(picture); });

    // The lock has a rig, unlike the covers above, and is driven by the same class as a creeper.
    Templates::Register(PrefabManager::LockAnimation,
                        [](Object& object) { Drive<CreeperAnimation>(object.Add<Skeleton>("lock", "idle")); });
    Templates::Register(BallEffects::DARK_SPIRIT, [](Object& object) {
        // The spirit is not listed among a ball's parts here, so it gets an absolute order of its
        // own.
        Drive<Board::DarkBallAnimation>(object.Add<Skeleton>("dark_spirit", "fly")).ConfigureSortingOrder(BLAST_ORDER);
    });
    Templates::Register(PrefabManager::DeathBubbleAnimation, [](Object& object) {
        Drive<Board::DeathBubbleAnimation>(object.Add<Skeleton>("death_bubble"));
    });
    Templates::Register(PrefabManager::ChangeAmmoText, [](Object& object) {
        const TextStyle style{.size = 1.5f, .outline = 0.11f, .shadow = 0.05f};
        // The component and the text share one object, and the text stays blank until it is given
        // something to show.
        object.Add<ChangeAmmoText>().textMesh = object.Add<WorldText>("", style);
    });
}

void RegisterEffects()
{
    // A row that names no order gets EFFECT_ORDER, which puts it level with the pops.
    struct Row
    {
        const char* path;
        const char* effect;
        int order = EFFECT_ORDER;
    };
    constexpr Row EFFECTS[] = {
        {PrefabManager::PoppingBallParticle, BallEffects::DEFAULT_POP_EFFECT},
        {PrefabManager::PoppingBallByFireball, "fire_pop"},
        {PrefabManager::PoppingBallByGiraffe, "giraffe_pop"},
        {PrefabManager::FireballExplodeParticle, "fire_blast", BLAST_ORDER},
        {PrefabManager::TripleAimExplodeParticle, "triple_aim_blast", BLAST_ORDER},
        {PrefabManager::ClockBallExplodeParticle, "clock_blast", BLAST_ORDER},
        {PrefabManager::DropBallParticle, "ball_drop"},
        {PrefabManager::BallJoinParticle, "ball_join"},
        {PrefabManager::IceBreakParticle, "ice_break"},
        {PrefabManager::IceShinning, "ice_shine"},
        {PrefabManager::RockBreakParticle, "rock_break"},
        {PrefabManager::DarkTrailParticle, "dark_trail"},
        {PrefabManager::PowerUpIconEffect, "power_glow"},
        {BallEffects::LEAF_BREAK, "leaf_break"},
        {BallEffects::GIFT_OPEN, "gift_open"},
        {BallEffects::DARK_BURST, "dark_burst"},
    };
    // The row is captured by value because the lambda is kept after the table's scope has ended.
    for (const Row& row : EFFECTS)
        Templates::Register(row.path, [row](Object& object) { object.Add<Particles>(row.effect, row.order); });
}

} // namespace

// The calls can go in any order: where one template needs another, as a quest ball needs its
// character, it holds the path as text and looks nothing up here.
void RegisterBallTemplates()
{
    RegisterPlainBalls();
    RegisterTransformingBalls();
    RegisterSpecialBalls();
    RegisterQuestBalls();
    RegisterAttachments();
    RegisterEffects();
}

} // namespace Lumo
