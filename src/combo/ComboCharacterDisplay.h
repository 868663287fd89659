#pragma once

#include "combo/PowerUpType.h"
#include "core/BaseBehaviour.h"
#include "engine/tween/Tween.h"

namespace Lumo
{
class ProgressBar;
}

namespace Lumo::Combo
{

class BasePowerUpCharacter;
class ComboCharacterAnimation;
class ComboManager;

/// One combo character: how full it is, the bar or button at its feet, and the power-up that it holds when full.
class ComboCharacterDisplay final : public BaseBehaviour
{
public:
    enum class State
    {
        GOT_POWERUP,
        /// Another character has given its power-up this turn, and this one could add to it.
        SOMEONE_USED_POWERUP,
        NOT_FULL
    };

    PowerUpType type{};
    Ref<ComboCharacterAnimation> animation;
    Ref<BasePowerUpCharacter> powerUpCharacter;
    Ref<ProgressBar> progressBar;
    Ref<Object> useButton;
    Ref<Object> combineButton;
    /// Shines while it is full.
    Ref<Object> powerUpFX;
    Ref<Object> feedPoint;

    /// `fillAmount` is the fraction that one feed adds. With none, the character stays out of the level.
    void Configure(ComboManager& manager, float fillAmount);

    bool IsActive() const { return m_FillAmount > 0; }
    State GetState() const { return m_State; }
    float Progress() const { return m_Progress; }
    bool IsFullCombo() const { return m_Progress >= 1; }

    void Feed();
    void GotCombo();
    void LoseCombo();
    void ActiveCombine();
    void HandleBeforeNextTurn();

    /// A tap: it gives its power-up if it is full, and otherwise offers it for sale.
    void HandleSelected();
    void GotComboAndActive();
    bool IsAnimatingPowerUp() const;
    void SkipPowerUp();

private:
    void SetState(State state);
    void SetProgress(float progress);
    void UsePowerUp();
    Routine DoLoseCombo(float lostProgress);

    Ref<ComboManager> m_Manager;
    State m_State = State::NOT_FULL;
    float m_FillAmount = 0;
    float m_Progress = 0;
    bool m_AnimatedFeeding = false;
    Tween m_Pulse;
    RoutineHandle m_Appearing;
};

} // namespace Lumo::Combo
