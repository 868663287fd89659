/*
 * Plays skeleton animations for the high points of a level, timed by fixed pauses or by the length
 * of the clip played. The chest reports through a callback partway through its show, two others
 * are routines to await, and the combo banner starts and hides itself.
 */
#include "level/effects/Splashes.h"

#include "board/BoardSpawner.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace Lumo
{

void UnlockChest::OpenChest(Callback onBallSpawned)
{
    StartRoutine(DoOpenChest(std::move(onBallSpawned)));
}

Routine UnlockChest::DoOpenChest(Callback onBallSpawned)
{
    BoardSpawner& spawner = BoardSpawner::Instance();
    spawner.DespawnAfterDelay(spawner.SpawnOutsidePool(PrefabManager::UnlockChestBackgroundEffect), 2);
    animationSkeleton->SetEnabled(true);
    animationSkeleton->Stop();
    Tweens::Scale(Owner(), 3, 0.5f);
    co_await Seconds(0.5f);

    animationSkeleton->Play("open");
    co_await Seconds(1.5f);

    BoardSpawner::Instance().PlayEffect(PrefabManager::UnlockChestEffect, Owner().Position());
    // This comes 2 seconds in, 0.5 for swelling and 1.5 of the opening clip; the skeleton stays on
    // for another half second.
    Invoke(onBallSpawned);
    co_await Seconds(0.5f);
    animationSkeleton->SetEnabled(false);
}

Routine WinMessage::Show()
{
    skeletonAnimation->SetEnabled(true);
    skeletonAnimation->Play("show");
    BoardSpawner::Instance().PlayEffect(PrefabManager::WinSplashMessageEffect, Owner().Position());

    static constexpr float PAUSES_AFTER_BANGS[] = {0.3f, 0.15f, 0.2f, 0.25f, 1};
    for (const float pause : PAUSES_AFTER_BANGS)
    {
        SoundManager::Instance().PlayFireworks();
        co_await Seconds(pause);
    }
    skeletonAnimation->SetEnabled(false);
}

Routine GUIUrTheBest::Show()
{
    // The caller slows game time to a hundredth, so both clip and wait must run on real time.
    characterAnimation->UseRealTime();
    co_await RealSeconds(characterAnimation->Loop("cheer") + 0.5f);
}

void ComboText::Show(int comboLevel)
{
    constexpr int HIGHEST_LEVEL = 6;
    if (comboLevel <= 1)
        return;

    animation->SetSkin("x" + std::to_string(comboLevel <= HIGHEST_LEVEL ? comboLevel - 1 : 1));
    animation->SetEnabled(true);
    // Without this, the timer of an earlier combo would cut the new banner short.
    m_Hiding.Stop();
    m_Hiding = After(animation->Play("combo"), [this] { animation->SetEnabled(false); });
}

} // namespace Lumo
