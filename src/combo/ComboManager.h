#pragma once

#include "board/rules/BallType.h"
#include "combo/PowerUpType.h"
#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <vector>

namespace Lumo
{
class BaseBallView;
class LevelData;
} // namespace Lumo

namespace Lumo::Combo
{

class ComboCharacterDisplay;

/// The four combo characters: they fill up on balls of their colours, and hand the cannon power-ups that merge.
class ComboManager final : public BaseBehaviour
{
public:
    std::vector<Ref<ComboCharacterDisplay>> characters;

    /// A character has become full.
    Event<PowerUpType> OnGotPowerUp;

    void Configure(const LevelData& level);

    // The turn

    /// A shot has been fired.
    void HandleBeforeNextTurn();
    /// Sends a morsel from a ball to its character. That is only for show; `Feed` does the filling.
    void HandleBallPop(BallType type, int subtype, DamageType damageType, Vec2 position);
    /// What a leaving ball offers the characters. It is read while the ball is on the board: once gone, its view goes
    /// back to the pool, and the queue may take it out again as another ball before the characters eat.
    struct Morsel
    {
        BallType type = BallType::ColorBall;
        int subtype = 0;
        DamageType damageType = DamageType::NONE;
    };
    static std::vector<Morsel> MorselsOf(const std::vector<Ref<BaseBallView>>& balls);
    /// One feed for each colour among the balls that a match popped or that dropped.
    void Feed(const std::vector<Morsel>& morsels);
    /// Fills the character of that colour at once.
    void GotCombo(int subtype);
    void LoseCombo(int subtype);
    void LoseAllCombo();

    // The player

    void SelectedPowerUp(PowerUpType type);
    /// A bought power-up is used at once.
    void GotComboAndActive(PowerUpType type);
    bool IsAnimatingPowerUp() const;
    /// Lands every power-up that is on its way to the cannon.
    void SkipPowerUpAnimation();

    // Look-ups. A colour without a character of its own stands for the bear.

    ComboCharacterDisplay& GetCharacterByPowerType(PowerUpType type) const;
    ComboCharacterDisplay& GetCharacterBySubtype(int subtype) const;
    static PowerUpType GetPowerUpTypeBySubtype(int subtype);
    Object& GetComboFeedPoint(int subtype) const;
    /// None for a character that is not in this level.
    Object* GetUIComboTransform(PowerUpType type) const;
    Object* GetUIComboTransform(int subtype) const;

    // For the characters

    /// Invites those who have not yet given a power-up this turn to add theirs.
    void ActiveCombine(PowerUpType used);
    void CombinePowerUp(PowerUpType type);
    void ShowPowerUpPopup(PowerUpType type);

private:
    ComboCharacterDisplay* HungryEater(BallType type, int subtype, DamageType damageType) const;

    std::vector<PowerUpType> m_CombinedPowerUpTypes;
};

} // namespace Lumo::Combo
