// The ammunition's power-up ball, and the boosters and rewards that change what is loaded.
#include "board/BoardManager.h"
#include "board/BoardSpawner.h"
#include "board/balls/PowerUpBallView.h"
#include "cannon/CannonAmmo.h"
#include "cannon/ammo/AmmoBox.h"
#include "combo/ComboManager.h"
#include "core/PrefabManager.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Lumo::Cannon
{
namespace
{

/// A reward rises and swells for the player to see, then flies to its place.
Sequence ShowOffAndFly(Object& reward, Vec2 to)
{
    // The size is read before the tweens run, so the last one can bring the reward back to it. A
    // reward at scale 2 swells to 3 in 0.3 seconds, waits 0.6, then flies for 0.6 and is back at 2
    // after the first 0.4 of the flight: 1.5 seconds in all.
    const Vec2 scale = reward.LocalScale();
    return Sequence(reward)
        .Append(Tweens::MoveY(reward, reward.Position().y + 5, 0.3f))
        .Join(Tweens::Scale(reward, scale * 1.5f, 0.3f))
        .AppendInterval(0.6f)
        .Append(Tweens::Move(reward, to, 0.6f))
        .Join(Tweens::Scale(reward, scale, 0.4f));
}

} // namespace

BaseBallView* CannonAmmo::PowerUpBall() const
{
    return m_PowerUpBall;
}

// A loaded power-up ball may be a merger of several boosters, so its type is taken apart and the
// new booster is refused if it is already among the parts. A rainbow ball refuses them all.
bool CannonAmmo::CanUsePowerUp(PowerUpType type) const
{
    if (!m_PowerUpBall)
        return true;
    const BallType loaded = m_PowerUpBall->Type();
    return loaded != BallType::BoosterRainbow && !std::ranges::count(Utils::UncombineBoosters(loaded), BoosterOf(type));
}

// Loading and merging take no time, so they leave the state to any swap or reload that is under way.
void CannonAmmo::UsePowerUp(PowerUpType type)
{
    // The first power-up becomes the ball and later ones merge into it. If the ball on top is of
    // another class, the cast gives null and the call changes nothing.
    if (!m_PowerUpBall)
        LoadPowerUpBall(BoosterOf(type));
    else if (auto* ball = dynamic_cast<Board::PowerUpBallView*>(m_PowerUpBall.Get()))
        ball->CombinePowerUp(BoosterOf(type));
}

void CannonAmmo::UseRainbow()
{
    ReplacePowerUpBall(BallType::BoosterRainbow);
}

void CannonAmmo::UseGiraffe()
{
    ReplacePowerUpBall(GIRAFFE_BALL);
}

// This overwrites `m_PowerUpBall` without discarding what it held, so the callers make sure that
// it is empty: `UsePowerUp` tests it and `ReplacePowerUpBall` discards it first.
void CannonAmmo::LoadPowerUpBall(BallType type)
{
    m_PowerUpBall = SpawnBall(type, Anchor(0), 1);
    m_PowerUpBall->ConfigureBallInCannon();
}

void CannonAmmo::ReplacePowerUpBall(BallType type)
{
    // A power-up that landed afterwards would merge into a ball that takes none.
    m_Board->comboManager->SkipPowerUpAnimation();
    // Discarding after the skip also removes a ball that the skipped animation may have put here.
    Discard(m_PowerUpBall);
    LoadPowerUpBall(type);
}

void CannonAmmo::UseTripleSwapBall()
{
    m_UsingTripleSwapBall = true;
    ResizeBallQueue(TRIPLE_SWAP_SLOTS);
    ShowBallsLeft();
    box->Break();
}

// A toggle that goes by the slot's usage: NORMAL puts the booster in, BUY takes it out, and then
// `type` is ignored. Nothing happens during a reload, with no loaded ball, or on a reward, which
// has no ball beneath it to return to.
void CannonAmmo::UseBooster(BallType type)
{
    Slot& loaded = m_Queue.front();
    if (m_State == AmmoState::RELOADING || !loaded.ball || loaded.usage == BallUsageType::REWARD)
        return;

    if (loaded.usage == BallUsageType::NORMAL)
    {
        // The ball is hidden and not discarded, so that taking the booster out gives back the same
        // ball. The new slot value is complete before it is assigned, so `loaded.ball` still means
        // the hidden ball when it is copied to `backup`.
        loaded.ball->Owner().SetActive(false);
        loaded = {.ball = SpawnBall(type, Anchor(0), 1), .backup = loaded.ball, .usage = BallUsageType::BUY};
    }
    else
    {
        Discard(loaded.ball);
        // The fields left out fall back to their defaults, an empty backup and NORMAL, so the next
        // call puts a booster in again.
        loaded = {.ball = loaded.backup};
        loaded.ball->Owner().SetActive(true);
    }
    loaded.ball->ConfigureBallInCannon();
    OnAmmoChanged.Raise();
}

void CannonAmmo::RewardBoosterByCombo(BaseBallView& booster, Callback onLoaded)
{
    // Loading comes first because it makes the ball a child of this object, which puts its local
    // position in the same space as `Anchor(0)`. From (4, 10) to an anchor at (0, 0), the detour
    // is the midpoint (2, 5) moved 2 to the right: (4, 5).
    LoadReward(booster);
    Object& ball = booster.Owner();
    const Vec2 detour = (ball.LocalPosition() + Anchor(0)) / 2.f + Vec2{2, 0};
    Tweens::Scale(ball, 1, 1);
    Tweens::MoveAlong(ball, {detour, Anchor(0)}, 1, {.shape = PathShape::CatmullRom, .local = true})
        .OnComplete([this, onLoaded] {
            BoardSpawner::Instance().PlayEffect(PrefabManager::RocketExploding, Owner().Position());
            FinishLoadingReward(onLoaded);
        });
}

void CannonAmmo::RewardBoosterByChest(BallType type, Vec2 from, Callback onLoaded)
{
    // A bought booster loses the ball it hides, so it must stop being BUY: `UseBooster` would
    // otherwise try to bring back an empty backup.
    for (Slot& slot : m_Queue)
    {
        Discard(slot.backup);
        if (slot.usage == BallUsageType::BUY)
            slot.usage = BallUsageType::REWARD;
    }
    BaseBallView& ball = SpawnBall(type, Owner().WorldToLocal(from), 1);
    ball.ConfigureBallInTopUI();
    LoadReward(ball);
    ShowOffAndFly(ball.Owner(), Owner().Position()).OnComplete([this, &ball, type, onLoaded] {
        OnRewardedBoosterByChest.Raise(ball.Owner(), type);
        FinishLoadingReward(onLoaded);
    });
}

// The reward takes slot 0 as its flight begins, not when it lands. RELOADING holds until
// `FinishLoadingReward`, so each call must be followed by that one.
void CannonAmmo::LoadReward(BaseBallView& ball)
{
    m_State = AmmoState::RELOADING;
    Discard(m_Queue.front().ball);
    Discard(m_Queue.front().backup);
    m_Queue.front() = {.ball = ball, .usage = BallUsageType::REWARD};
    ball.Owner().SetParent(&Owner());
}

// Slot 0 must still hold the reward, as it is used without a test. The state is AVAILABLE before
// the callback runs, so the callback can already use the ammunition; listeners to `OnAmmoChanged`
// hear of it after that.
void CannonAmmo::FinishLoadingReward(Callback onLoaded)
{
    LoadedBall()->ConfigureBallInCannon();
    m_State = AmmoState::AVAILABLE;
    Invoke(onLoaded);
    OnAmmoChanged.Raise();
}

void CannonAmmo::RewardLongAimBooster(Vec2 from, Vec2 to, Callback onArrived)
{
    FlyRewardIcon(PrefabManager::BoosterLongAim, from, to, OnRewardedLongAim, std::move(onArrived));
}

void CannonAmmo::RewardSwap3BallsBooster(Vec2 from, Vec2 to, Callback onArrived)
{
    FlyRewardIcon(PrefabManager::BoosterSwap3Balls, from, to, OnRewardedSwap3Balls, std::move(onArrived));
}

void CannonAmmo::FlyRewardIcon(std::string_view path, Vec2 from, Vec2 to, Event<Object&>& arrived, Callback onArrived)
{
    Object& icon = BoardSpawner::Instance().SpawnOutsidePool(path, from);
    Sprite& sprite = *icon.Get<Sprite>();
    icon.SetLocalScale(2);
    sprite.SetAlpha(1);
    // The fade starts at 1.3 seconds and takes 0.2, so the icon vanishes just as the flight ends
    // at 1.5. `arrived` is held by reference, so this object must outlive the flight.
    ShowOffAndFly(icon, to).Insert(1.3f, Tweens::Fade(sprite, 0, 0.2f)).OnComplete([&icon, &arrived, onArrived] {
        BoardSpawner::Instance().Despawn(icon);
        arrived.Raise(icon);
        Invoke(onArrived);
    });
}

} // namespace Lumo::Cannon
