/*
 * Draws a ball's shield and decides what a pop does to it. Configuring attaches the object that
 * fits the shield and keeps it in m_ShieldObject; Pop then reads the shield to choose between
 * breaking it, popping the ball, or both. The breaking methods release that object and, except for
 * locks, bring back the unshielded look.
 */
#include "board/balls/ColorBallView.h"

#include "board/balls/BallEffects.h"
#include "board/balls/CreeperAnimation.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "engine/render/Sprite.h"

namespace Lumo
{
namespace
{

constexpr auto ICE_PICTURE = "balls/shield/ice";
/// Above the emblem.
constexpr int SHIELD_ORDER = 2;
constexpr float CREEPER_FADE_TIME = 0.5f;

/// A creeper runs along the row, or along one of the two diagonals.
float LeanOf(ShieldType shield)
{
    constexpr float DIAGONAL = 60;
    if (shield == ShieldType::LockLeft || shield == ShieldType::CreeperLeft)
        return -DIAGONAL;
    if (shield == ShieldType::LockRight || shield == ShieldType::CreeperRight)
        return DIAGONAL;
    return 0;
}

} // namespace

void ColorBallView::ConfigureTexture()
{
    // Must come first: ice then replaces pictures that this has set.
    ItemBallView::ConfigureTexture();
    m_isRandomColor = false;
    // Only forgets the object; returning it to the pool is up to Release and Despawn.
    m_ShieldObject = nullptr;

    if (Shield() == ShieldType::Ice)
        AddIceShield();
    else if (Shield() == ShieldType::Rock)
        m_ShieldObject = Attach(PrefabManager::RockAnimation, SHIELD_ORDER);
    else if (Utils::IsLockShield(Shield()))
        AddLockShield();
    else if (Utils::IsCreeperShield(Shield()))
        AddCreeperShield();
}

void ColorBallView::AddIceShield()
{
    // Hides the ball's own picture until BreakIce shows the record's pictures again.
    ballSprite->SetPicture(ICE_PICTURE);
    itemSprite->SetPicture({});
    m_ShieldObject = Attach(PrefabManager::IceShinning, SHIELD_ORDER);
}

void ColorBallView::AddLockShield()
{
    m_ShieldObject = Attach(PrefabManager::LockAnimation, SHIELD_ORDER);
    m_ShieldObject->SetLocalRotation(LeanOf(Shield()));

    CreeperAnimation& lock = *m_ShieldObject->Get<CreeperAnimation>();
    lock.Configure();
    lock.AnimateLoop(lock.idleAnimation);
    lock.AnimateRandomIdle();
}

void ColorBallView::AddCreeperShield()
{
    m_ShieldObject = Attach(PrefabManager::CreeperAnimation, SHIELD_ORDER);
    m_ShieldObject->SetLocalRotation(LeanOf(Shield()));
}

void ColorBallView::ConfigureColorAfterShieldBreaking(int color)
{
    // The shield is passed on because ChangeRecord would otherwise look for a record without one.
    ChangeRecord(BallType::ColorBall, color, Stats().shield);
}

void ColorBallView::Pop(int score, DamageType damageType, Callback onFinishPopping)
{
    // A copy, because the breaking methods clear m_Shield while the choice is still being made.
    const ShieldType shield = Shield();
    // Creepers and rock take the whole hit, even a blast: the ball stays and onFinishPopping is
    // not called.
    if (Utils::IsCreeperShield(shield))
        return BreakCreeper();
    if (shield == ShieldType::Rock)
        return BreakRock();

    if (shield == ShieldType::Ice || shield == ShieldType::Leaf)
    {
        shield == ShieldType::Ice ? BreakIce() : ShedLeaves();
        // An ordinary hit ends with the ice or leaves; a blast goes on and pops the ball as well.
        // A lock breaks and the ball pops under either.
        if (!Utils::IsBlast(damageType))
            return;
    }
    else if (Utils::IsLockShield(shield))
        BreakLock();
    ItemBallView::Pop(score, damageType, std::move(onFinishPopping));
}

void ColorBallView::BreakIce()
{
    m_Shield = ShieldType::None;
    ShowRecordPictures();
    Release(m_ShieldObject);
    ShowEffect(PrefabManager::IceBreakParticle);
    SoundManager::Instance().PlayIceBreak();
}

void ColorBallView::BreakLock()
{
    // The lock is released when its break animation ends, while Pop carries on without waiting.
    if (m_ShieldObject)
        m_ShieldObject->Get<CreeperAnimation>()->AnimateBreak([this] { Release(m_ShieldObject); });
}

void ColorBallView::BreakCreeper()
{
    // Release waits for the fade to end, but the leaves burst and the ball turns plain at once.
    Tweens::Fade(*m_ShieldObject->Get<Sprite>(), 0, CREEPER_FADE_TIME).OnComplete([this] { Release(m_ShieldObject); });
    ShedLeaves();
}

void ColorBallView::BreakRock()
{
    ShowEffect(PrefabManager::RockBreakParticle);
    Release(m_ShieldObject);
    BecomePlain();
}

void ColorBallView::ShedLeaves()
{
    ShowEffect(BallEffects::LEAF_BREAK);
    BecomePlain();
}

void ColorBallView::BecomePlain()
{
    ChangeRecord(Type(), Subtype());
    // ChangeRecord changes nothing when the plain record is missing, so the shield is cleared here
    // in either case.
    m_Shield = ShieldType::None;
    ShowRecordPictures();
}

} // namespace Lumo
