#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Lumo
{
class Particles;
class Skeleton;
class Sprite;
} // namespace Lumo

namespace Lumo::Combo
{

/// The companion of a full combo character. When used, it flies to the cannon and turns into its booster on the way.
class BasePowerUpCharacter : public BaseBehaviour
{
public:
    Ref<Skeleton> skeleton;
    Ref<Particles> highlightEffect;
    Ref<Particles> trailEffect;
    /// The booster that it turns into.
    Ref<Sprite> powerUpSprite;
    /// Local places: where it waits unseen, and where it shows itself.
    Vec2 disappearPosition{0, 0};
    Vec2 appearPosition{0, 0};

    /// A flight has ended, or was skipped.
    Event<> OnCompletedPowerUp;

    void Configure();
    void Appear();
    /// Without its entrance.
    void ForceAppear();
    /// Hides at once, and leaves its trail that long to fade.
    void Disappear(float delay);

    void PowerUp();
    void SkipPowerUp();
    bool IsAnimatingPowerUp() const { return m_Flying; }

protected:
    /// A curve to the cannon, and the time that it takes.
    struct Flight
    {
        /// The control points, from the start and from the end.
        Vec2 leave;
        Vec2 arrive;
        float seconds = 1.5f;
        /// The icon begins to show this long after the tap.
        float iconTime = 1.5f;
        /// For one that turns along the curve: where it points when unturned.
        std::optional<float> facing;
    };

    BasePowerUpCharacter(const char* restingClip, const Flight& flight) : m_RestingClip(restingClip), m_Flight(flight)
    {
    }

    /// It has just been shown, in its resting clip.
    virtual void Enter() = 0;
    virtual void TakeOff() {}

private:
    void StopMoving();
    void Show();
    void Park();
    void Land(float trailSeconds);

    const char* m_RestingClip;
    Flight m_Flight;
    bool m_Flying = false;
};

class PowerUpBee final : public BasePowerUpCharacter
{
public:
    PowerUpBee() : BasePowerUpCharacter("fly", {.leave = {2, 2}, .arrive = {0, 3}}) {}

private:
    void Enter() override;
};

class PowerUpParrot final : public BasePowerUpCharacter
{
public:
    PowerUpParrot() : BasePowerUpCharacter("fly", {.leave = {5, 2}, .arrive = {0, 5}}) {}

private:
    void Enter() override;
};

class PowerUpCarrot final : public BasePowerUpCharacter
{
public:
    PowerUpCarrot() : BasePowerUpCharacter("idle", {.leave = {-1, 5}, .arrive = {0, 5}, .facing = 90}) {}

private:
    void Enter() override;
};

class PowerUpDog final : public BasePowerUpCharacter
{
public:
    PowerUpDog() : BasePowerUpCharacter("idle", {.leave = {-3, 4}, .arrive = {0, 5}, .seconds = 1.2f, .iconTime = 1}) {}

private:
    void Enter() override;
    void TakeOff() override;
};

} // namespace Lumo::Combo
