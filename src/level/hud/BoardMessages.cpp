/*
 * Plays the announcements of a level as coroutines: dim the board, spawn a message outside the
 * pool, wait for its show, then undim and remove it. The wait is a fixed pause, the message's own
 * routine, or a Latch that is handed over as a callback and then awaited. They share one shadow
 * image and one fade handle, so two at once would fight over both; await one before starting the
 * next. The ammo text alone neither dims nor waits.
 */
#include "level/hud/BoardMessages.h"

#include "board/BoardSpawner.h"
#include "board/balls/special/ChangeAmmoText.h"
#include "board/balls/special/DeathBubbleAnimation.h"
#include "board/rules/BallType.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonManager.h"
#include "core/PrefabManager.h"
#include "engine/render/Camera.h"
#include "engine/routine/Latch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "inventory/RewardedItemConfigures.h"
#include "level/GameManager.h"
#include "level/effects/GUIBonusBubbles.h"
#include "level/effects/GUIStreakRewardBooster.h"
#include "level/effects/Splashes.h"
#include "level/effects/VideoRewardedMessage.h"

namespace Lumo
{

namespace
{

const Vec2 HEADLINE_POSITION{0, 4.5f};
constexpr float SPRING_SECONDS = 0.5f;
constexpr float BADGE_SPACING = 4;

// The prefab at that path must carry a T, since the result is dereferenced at once.
template <class T>
T& Spawn(std::string_view path, Vec2 position = {0, 0})
{
    return *BoardSpawner::Instance().SpawnOutsidePool(path, position).Get<T>();
}

void Despawn(const Component& message)
{
    BoardSpawner::Instance().Despawn(message.Owner());
}

void SpringIn(Object& object, float duration = SPRING_SECONDS, float scale = 1)
{
    // The scale starts from 0 so that the object grows out of nothing, whatever size its prefab
    // has.
    object.SetLocalScale(0);
    Tweens::Scale(object, scale, duration).SetEase(Ease::OutElastic);
}

void SpringAway(Object& object)
{
    Tweens::Scale(object, 0, SPRING_SECONDS).SetEase(Ease::InElastic);
    // The delay matches the tween, so the object goes just as it reaches 0. Callers must not use
    // it after that half second.
    BoardSpawner::Instance().DespawnAfterDelay(object, SPRING_SECONDS);
}

Cannon::CannonAmmo& Ammo()
{
    return *GameManager::s_Instance->cannon->ammo;
}

} // namespace

void BoardMessages::ShowShadowBackground(int layerOrder, float duration, float opacity, SortingLayer layer)
{
    shadowBackground->SetEnabled(true);
    // Touches are let through as soon as a fade-out begins, not when it ends.
    shadowBackground->SetTakesTouches(opacity > 0);
    shadowCanvas->SetSorting(layer, layerOrder);
    // An earlier fade-out left running would compete with the new fade and switch the shadow off
    // at its end, even if the board had been dimmed again.
    m_ShadowFade.Kill();
    m_ShadowFade = Tweens::Fade(*shadowBackground, opacity, duration).OnComplete([this, opacity] {
        shadowBackground->SetEnabled(opacity > 0);
    });
}

void BoardMessages::Dim(float opacity, int layerOrder)
{
    ShowShadowBackground(layerOrder, 0.1f, opacity, SortingLayer::UI);
}

void BoardMessages::Undim()
{
    ShowShadowBackground(2, 0.1f, 0, SortingLayer::Default);
}

void BoardMessages::UndimSlowly()
{
    ShowShadowBackground(0, 0.3f, 0, SortingLayer::UI);
}

Routine BoardMessages::ShowVideoRewards(std::string rewardId)
{
    Dim();
    const Ref message = Spawn<Board::VideoRewardedMessage>(PrefabManager::VideoRewardedMessage, HEADLINE_POSITION);
    SpringIn(message->Owner());
    // An unknown id leaves the message as its prefab has it; it still shows for the same time.
    if (const RewardedItemField* item = RewardedItemConfigures::Shipped().GetRewardedItemByType(rewardId))
        message->Configure(item->name, item->icon, "1");
    co_await Seconds(1.5f);

    SpringAway(message->Owner());
    UndimSlowly();
}

Routine BoardMessages::ShowStreakBoosterReward(std::vector<EventRewardData> rewards)
{
    Dim();
    const Ref headline = BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::StreakRewardText, HEADLINE_POSITION);
    SpringIn(*headline);
    co_await Seconds(0.5f);

    // Counting at least one badge keeps the division below from dividing by zero when there are no
    // rewards.
    const float rowWidth = BADGE_SPACING * float(std::max<std::size_t>(rewards.size(), 1));
    // Shrinks a row wider than the view and never enlarges one. Three rewards need 12; a view 9
    // wide gives 0.75.
    const float fit = std::min(Camera::MainView().Size().x / rowWidth, 1.f);
    std::vector<Ref<Object>> badges;
    for (const EventRewardData& reward : rewards)
    {
        // The number of badges so far serves as the index. For three rewards x runs -4, 0, 4, and
        // a fit of 0.75 makes that -3, 0, 3.
        const float x = BADGE_SPACING * (float(badges.size()) + 0.5f) - rowWidth / 2;
        auto& badge = Spawn<GUIStreakRewardBooster>(PrefabManager::StreakBoosterReward, {x * fit, 0});
        badge.Configure(reward);
        SpringIn(badge.Owner(), 0.7f, fit);
        badges.emplace_back(badge.Owner());
        co_await Seconds(0.5f);
    }

    SpringAway(*headline);
    co_await Seconds(0.2f);
    for (Object* badge : badges)
        SpringAway(*badge);
    // Lets the badges finish shrinking before the shadow lifts.
    co_await Seconds(SPRING_SECONDS);
    UndimSlowly();
}

Routine BoardMessages::ShowBonusMoves(int ballAmount)
{
    Dim();
    const Ref bubbles = Spawn<GUIBonusBubbles>(PrefabManager::BonusBubbles);
    co_await bubbles->Show(ballAmount, Ammo().BoxTransform().Position());
    Undim();
    Despawn(*bubbles);
}

Routine BoardMessages::AnimateDeathBubble()
{
    Dim(0.5f, 1);
    const Ref skull = Spawn<Board::DeathBubbleAnimation>(PrefabManager::DeathBubbleAnimation);
    skull->Configure();
    skull->ConfigureSortingOrder(2, SortingLayer::UI);
    skull->AnimateAppear();
    co_await Seconds(2);

    const Latch gone;
    // The latch goes in as the callback for the end of the animation, so the skull is despawned
    // only after it has disappeared.
    skull->AnimateDisappear(gone);
    co_await gone;
    Despawn(*skull);
    Undim();
}

Routine BoardMessages::ShowSplashWinMessage()
{
    Dim(0.6f);
    const Ref splash = Spawn<WinMessage>(PrefabManager::WinSplashMessageAnimation);
    co_await splash->Show();
    Despawn(*splash);
    Undim();
}

Routine BoardMessages::ShowYouAreTheBest()
{
    const Latch frozen;
    GameManager::s_Instance->EaseTimeScale(0.01f, frozen);
    // The cheer waits until time has slowed down fully.
    co_await frozen;

    Dim(0.8f, 3);
    // Dim has just stored a new fade, so this must follow it. On game time at 0.01, its 0.1
    // seconds would last about 10.
    m_ShadowFade.UseRealTime();
    const Ref cheer = Spawn<GUIUrTheBest>(PrefabManager::YouAreTheBestAnimation, {-1, -4});
    co_await cheer->Show();

    GameManager::s_Instance->EaseTimeScale(1);
    Undim();
    Despawn(*cheer);
}

Routine BoardMessages::ShowUnlockChest(BallType boosterType)
{
    const Vec2 chestMouth{0, 1};
    const Ref chest = Spawn<UnlockChest>(PrefabManager::UnlockChestAnimation);
    const Latch opened;
    chest->OpenChest(opened);
    // The latch opens when the prize should come out, while the chest's own routine is still
    // running. The chest is therefore kept until the reward is done too.
    co_await opened;

    const Latch rewarded;
    if (boosterType == BallType::BoosterSwap3Balls)
        Ammo().RewardSwap3BallsBooster(chestMouth, {0, 0}, rewarded);
    else if (boosterType == BallType::BoosterLongAim)
        Ammo().RewardLongAimBooster(chestMouth, {0, 0}, rewarded);
    else
        Ammo().RewardBoosterByChest(boosterType, chestMouth, rewarded);
    co_await rewarded;

    Undim();
    Despawn(*chest);
}

void BoardMessages::ShowChangeAmmoText(int amount, Vec2 position)
{
    // An amount of 0 takes the same ink as a gain.
    Spawn<ChangeAmmoText>(PrefabManager::ChangeAmmoText, position)
        .Show(amount, ChangeAmmoText::InkOf(amount >= 0), position + Vec2{0, 1}, ChangeAmmoText::SORTING_ORDER);
}

} // namespace Lumo
