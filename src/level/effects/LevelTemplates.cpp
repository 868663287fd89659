/*
 * Builds the numbers, messages, badges and particle effects that appear over a level.
 * RegisterLevelTemplates ties each path to a builder, which adds components to the object it is
 * handed and wires their references. Pictures and texts that depend on the occasion start blank,
 * for the component to fill when it is shown. BuildComboText stands apart: it adds its banner
 * straight to a scene.
 */
#include "level/effects/LevelTemplates.h"

#include "core/PrefabManager.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/Skeleton.h"
#include "level/effects/FloatingScore.h"
#include "level/effects/FlyingIcon.h"
#include "level/effects/GUIBonusBubbles.h"
#include "level/effects/GUIStreakRewardBooster.h"
#include "level/effects/HighlightScore.h"
#include "level/effects/Splashes.h"
#include "level/effects/VideoRewardedMessage.h"
#include "ui/kit/Theme.h"

namespace Lumo
{

namespace
{

/// Over the bars and the dimmed board, and under the popups. Parts of one message are drawn in hierarchy order.
constexpr int MESSAGE_ORDER = 1;
// Higher than MESSAGE_ORDER on the same layer, so the cheer covers any message that is up.
constexpr int CHEER_ORDER = 4;
/// Over everything on the board.
constexpr int PRAISE_ORDER = 400;

// Returns the drawable it was given, so a call can wrap an Add and still be assigned to a Ref.
template <class T>
T& InFront(T& drawable, int order = MESSAGE_ORDER)
{
    drawable.SetSorting(SortingLayer::UI, order);
    return drawable;
}

// Callers choose size and colours, while outline and shadow widths are shared; BuildFloatingScore
// alone deepens the shadow afterwards.
TextStyle Lettering(float size, Color color = WHITE, Color outline = Ink::DARK_WOOD)
{
    return {.size = size, .color = color, .outline = 0.11f, .outlineColor = outline, .shadow = 0.05f};
}

WorldText& AddText(Object& parent, std::string_view text, Vec2 at, const TextStyle& style)
{
    constexpr float MAX_WIDTH = 13;
    return InFront(parent.AddChild("Text", at).Add<WorldText>(text, style, Vec2{MAX_WIDTH, 0}));
}

Sprite& AddPicture(Object& parent, Picture picture, Vec2 at, Vec2 size)
{
    Sprite& sprite = InFront(parent.AddChild("Picture", at).Add<Sprite>(picture));
    sprite.SetSize(size);
    return sprite;
}

void AddSunburst(Object& parent, Vec2 at, float size)
{
    AddPicture(parent, "level/sunburst", at, {size, size}).SetColor(Ink::GOLD.WithAlpha(0.8f));
}

/// A golden socket with a count at its lower right; gives the empty icon in it and the count.
std::pair<Sprite&, WorldText&> AddPrize(Object& parent, Vec2 at, float size)
{
    // Added from back to front, since parts of equal order are drawn in hierarchy order: rays,
    // socket, icon, count. At size 5 the rays are 11 across and the icon 3.6, and the count sits
    // 1.7 to the right and 1.8 down.
    AddSunburst(parent, at, size * 2.2f);
    AddPicture(parent, "level/prize", at, {size, size});
    Sprite& icon = AddPicture(parent, {}, at, Vec2{size, size} * 0.72f);
    return {icon, AddText(parent, "", at + Vec2{0.34f, -0.36f} * size, Lettering(size * 0.33f))};
}

// Not passed through InFront: the number keeps the layer that a WorldText starts with, and
// FloatingScore::Show sets its order.
void BuildFloatingScore(Object& object)
{
    // A deeper drop under its rim parts it from a ball of its own colour, and takes no room from its neighbours.
    constexpr float DROP = 0.09f;
    TextStyle style = Lettering(0.8f);
    style.shadow = DROP;
    // Unboxed: `Show` sizes the number by the room that its neighbours leave it.
    object.Add<FloatingScore>().textMesh = object.Add<WorldText>("", style);
}

// The order goes to the constructor and the layer is left alone, so this sprite is not moved to
// the UI layer as the messages are.
void BuildHighlightScore(Object& object)
{
    object.Add<HighlightScore>().textImage = object.Add<Sprite>(Picture(), PRAISE_ORDER);
}

// The picture is a child one unit across, so the scales in FlyingIcon::Fly read as widths: a scale
// of 3.5 makes it 3.5 units wide.
void BuildFlyingIcon(Object& object)
{
    object.Add<FlyingIcon>().iconSpriteRenderer = AddPicture(object, {}, {0, 0}, {1, 1});
}

void BuildBonusBubbles(Object& object)
{
    auto& bubbles = object.Add<GUIBonusBubbles>();
    const Picture basket = "level/ball_basket";
    AddSunburst(object, {0, 0}, 14);
    AddPicture(object, basket, {0, 0}, basket.WorldSize());
    bubbles.ballAmountText = AddText(object, "", {0, -2}, Lettering(2.4f));
    bubbles.titleText = AddText(object, "Extra balls!", {0, 4.5f}, Lettering(1.8f, Ink::GOLD));
}

void BuildVideoRewardedMessage(Object& object)
{
    auto& message = object.Add<Board::VideoRewardedMessage>();
    // The pair holds references, so these names stand for the components themselves and not for
    // copies.
    const auto [icon, amount] = AddPrize(object, {0, -3.6f}, 5);
    message.rewardIconRenderer = icon;
    message.rewardAmountText = amount;
    AddText(object, "Your reward!", {0, 0.6f}, Lettering(1.8f, Ink::GOLD));
    message.rewardNameText = AddText(object, "", {0, -7.4f}, Lettering(1.3f));
}

// Has fixed words and no behaviour of its own, so moving it and taking it away are up to whoever
// spawns it.
void BuildStreakRewardText(Object& object)
{
    AddText(object, "Hot streak!", {0, 0.6f}, Lettering(2, Ink::GOLD));
    AddText(object, "Gifts for your wins in a row", {0, -1.2f}, Lettering(0.9f));
}

void BuildStreakBoosterReward(Object& object)
{
    auto& badge = object.Add<GUIStreakRewardBooster>();
    const auto [icon, amount] = AddPrize(object, {0, 0}, 3.4f);
    badge.boosterSpriteRenderer = icon;
    badge.amount = amount;
}

void BuildUnlockChest(Object& object)
{
    object.Add<UnlockChest>().animationSkeleton = InFront(object.Add<Skeleton>("reward_chest"));
}

void BuildWinMessage(Object& object)
{
    object.Add<WinMessage>().skeletonAnimation = InFront(object.Add<Skeleton>("win_splash"));
}

void BuildYouAreTheBest(Object& object)
{
    const Picture words = "level/praise/best";
    // AddPicture has already set order 1, and the outer InFront raises it to 4. The cat has the
    // same order and is added later, so it is drawn over the words where they meet.
    InFront(AddPicture(object, words, {1, 8}, words.WorldSize() * 3.f), CHEER_ORDER);
    object.Add<GUIUrTheBest>().characterAnimation =
        InFront(object.AddChild("Cat", {1, 0}).Add<Skeleton>("cat"), CHEER_ORDER);
}

struct ParticleTemplate
{
    const char* path;
    const char* effect;
    int order = MESSAGE_ORDER;
};

// The two rows at MESSAGE_ORDER - 1, which is 0, lie behind what they go with: the trail behind
// the flying star, the glow behind the chest.
constexpr ParticleTemplate PARTICLES[] = {
    {PrefabManager::GuiEarningStarParticle, "star_burst"},
    {PrefabManager::GuiEarningStarWinPopupParticle, "star_stamp"},
    {PrefabManager::StarOutParticle, "star_burst"},
    {PrefabManager::StarTrail, "star_trail", MESSAGE_ORDER - 1},
    {PrefabManager::StreakRewardInBoardEffect, "star_burst"},
    {PrefabManager::UnlockChestBackgroundEffect, "chest_glow", MESSAGE_ORDER - 1},
    {PrefabManager::UnlockChestEffect, "star_stamp"},
    {PrefabManager::WinSplashMessageEffect, "fireworks"},
};

} // namespace

// An effect made of particles alone needs just a row in PARTICLES; anything with a behaviour or
// several parts needs a builder and a line here.
void RegisterLevelTemplates()
{
    Templates::Register(PrefabManager::FloatingScore, BuildFloatingScore);
    Templates::Register(PrefabManager::HighlightScore, BuildHighlightScore);
    Templates::Register(PrefabManager::FlyingIcon, BuildFlyingIcon);
    Templates::Register(PrefabManager::BonusBubbles, BuildBonusBubbles);
    Templates::Register(PrefabManager::VideoRewardedMessage, BuildVideoRewardedMessage);
    Templates::Register(PrefabManager::StreakRewardText, BuildStreakRewardText);
    Templates::Register(PrefabManager::StreakBoosterReward, BuildStreakBoosterReward);
    Templates::Register(PrefabManager::UnlockChestAnimation, BuildUnlockChest);
    Templates::Register(PrefabManager::WinSplashMessageAnimation, BuildWinMessage);
    Templates::Register(PrefabManager::YouAreTheBestAnimation, BuildYouAreTheBest);
    for (const ParticleTemplate& entry : PARTICLES)
        Templates::Register(entry.path,
                            [entry](Object& object) { InFront(object.Add<Particles>(entry.effect), entry.order); });
}

ComboText& BuildComboText(Object& scene)
{
    Object& object = scene.AddChild("Combo Text");
    auto& banner = object.Add<ComboText>();
    banner.animation = InFront(object.Add<Skeleton>("combo_banner"));
    // Only the skeleton is switched off: the object and its ComboText stay in the scene, and
    // nothing shows until the skeleton is enabled.
    banner.animation->SetEnabled(false);
    return banner;
}

} // namespace Lumo
