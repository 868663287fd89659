/*
 * Shows a booster ball and turns a hit on it into blasts. The record's type is the source: it is
 * split into single boosters when the ball is set up, recombined when another booster merges in,
 * and read again at the pop to choose the effects. A gift box takes the first hit, which uncovers
 * the icon and leaves the ball on the board. The blasts are spawned through the shared
 * BoardSpawner, so they do not depend on the ball staying.
 */
#include "board/balls/PowerUpBallView.h"

#include "board/BoardLogic.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/balls/BallEffects.h"
#include "combo/effects/DogAnimation.h"
#include "combo/effects/RocketAnimation.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Lumo::Board
{
namespace
{

constexpr int GIFT_BOX_ORDER = 5;
constexpr float GIFT_FADE_TIME = 0.5f;
constexpr float GIFT_BURST_SCALE = 1.35f;

/// Takes a rocket or a dog from the pool, and stands it on the lower edge of a cell.
template <class T>
T* SpawnRunner(const char* path, Vec2 cellCenter)
{
    // The runner is placed by its feet, one ball radius below the centre: with a centre at y = 3
    // and a radius of 0.5 they stand at 2.5.
    const Vec2 feet = cellCenter - Vec2{0, BoardScaler::Instance().GetBallRadius()};
    return BoardSpawner::Instance().SpawnOutsidePool(path, feet).Get<T>();
}

} // namespace

void PowerUpBallView::ConfigureTexture()
{
    m_PowerUpTypes = Utils::UncombineBoosters(Type());
    // Cleared before ShowIcon() can run, since a reference kept from earlier would stop the
    // giraffe from getting its effect.
    m_PowerUpEffect = nullptr;
    m_GiftBox = nullptr;

    if (Shield() != ShieldType::GiftBox)
        return ShowIcon();
    // The box hides what is inside, so the ball has no picture until OpenGiftBox() calls
    // ShowIcon().
    ballSprite->SetPicture({});
    m_GiftBox = Attach(PrefabManager::GiftBallAnimation, GIFT_BOX_ORDER);
}

void PowerUpBallView::ShowIcon()
{
    ballSprite->SetPicture(Stats().icon);
    // ShowIcon() runs again after a merge or an opened box; the null check keeps a giraffe from
    // getting a second effect.
    if (Type() == GIRAFFE_BALL && !m_PowerUpEffect)
        m_PowerUpEffect = Attach(PrefabManager::PowerUpIconEffect, 0);
}

void PowerUpBallView::CombinePowerUp(BallType type, Callback onCompleted)
{
    const bool isNew = std::ranges::find(m_PowerUpTypes, type) == m_PowerUpTypes.end();
    // A booster already held never reaches ChangeRecord(). The list grows only once the record has
    // changed, so it stays in step with Type().
    if (isNew && ChangeRecord(Utils::CombineBooster(Type(), type), 0))
    {
        m_PowerUpTypes.push_back(type);
        ShowIcon();
        Pulse();
    }
    // Runs whether or not anything merged, so a caller waiting on the merge is not left hanging.
    Invoke(onCompleted);
}

void PowerUpBallView::Pop(int /*score*/, DamageType /*damageType*/, Callback onFinishPopping)
{
    // This hit is spent on the box: nothing blasts, and the finish callback is not called.
    if (Shield() == ShieldType::GiftBox)
        return OpenGiftBox();
    if (Shield() != ShieldType::None)
        return;

    EnableCollider(false);
    if (Type() == GIRAFFE_BALL)
        return GiraffePopping(onFinishPopping);
    // PlayBlast() reads Type() and Cell(), so it comes before Despawn().
    PlayBlast();
    Invoke(onFinishPopping);
    Despawn();
}

void PowerUpBallView::GiraffePopping(const Callback& onFinishPopping)
{
    Invoke(onFinishPopping);
    Despawn();
}

void PowerUpBallView::OpenGiftBox()
{
    ShowEffect(BallEffects::GIFT_OPEN);
    Tweens::Scale(*m_GiftBox, GIFT_BURST_SCALE, GIFT_FADE_TIME);
    // The icon is set while the box still covers it, so it shows through as the box fades.
    ShowIcon();
    // The shield lasts until the fade ends, half a second after the hit; from then on Pop() goes
    // on to the blast.
    Tweens::Fade(*m_GiftBox->Get<Sprite>(), 0, GIFT_FADE_TIME).OnComplete([this] {
        Release(m_GiftBox);
        m_Shield = ShieldType::None;
    });
}

void PowerUpBallView::PlayBlast() const
{
    using enum BallType;
    // Fire, lightning or rocket paired with triple aim plays just the partner's effect, while
    // rocket with lightning plays both at the same cell.
    switch (Type())
    {
    case BoosterFireball:
    case Booster_Fire_TripleAim:
        SoundManager::Instance().PlayBoosterFire();
        return SpawnPowerUpEffectByType(BoosterFireball, Cell());
    case BoosterLighting:
    case Booster_TripleAim_Lightning:
        return SpawnPowerUpEffectByType(BoosterLighting, Cell());
    case BoosterRocket:
    case Booster_TripleAim_Rocket:
        return SpawnPowerUpEffectByType(BoosterRocket, Cell());
    case BoosterTripleAim:
        return SpawnPowerUpEffectByType(BoosterTripleAim, Cell());
    case Booster_Rocket_Lightning:
        SpawnPowerUpEffectByType(BoosterLighting, Cell());
        return SpawnPowerUpEffectByType(BoosterRocket, Cell());
    default:
        // For the other types the board logic supplies pairs of cell and single booster, so one
        // ball can set off effects in several cells.
        for (const auto& [cell, single] : BoardSpawner::Instance().logic->GetDamagedPowerUpSpawn(Type(), Cell()))
            SpawnPowerUpEffectByType(single, cell);
    }
}

void PowerUpBallView::SpawnPowerUpEffectByType(BallType type, int ballIndex)
{
    // A type that matches none of the four single boosters plays nothing, so combined types must
    // be split before they come here.
    const Vec2 position = BoardScaler::Instance().GetBallWorldPosByHexIndex(ballIndex);
    if (type == BallType::BoosterFireball)
        BoardSpawner::Instance().PlayEffect(PrefabManager::FireballExplodeParticle, position);
    else if (type == BallType::BoosterTripleAim)
        BoardSpawner::Instance().PlayEffect(PrefabManager::TripleAimExplodeParticle, position);
    else if (type == BallType::BoosterRocket)
    {
        if (auto* rocket = SpawnRunner<RocketAnimation>(PrefabManager::RocketBooster, position))
            rocket->AnimatePopping();
    }
    else if (type == BallType::BoosterLighting)
    {
        if (auto* dog = SpawnRunner<DogAnimation>(PrefabManager::DogAnimation, position))
            dog->AnimateRunningHorizontal();
    }
}

} // namespace Lumo::Board
