#pragma once

#include "core/BaseBehaviour.h"

#include <string_view>

namespace Lumo
{
enum class InventoryItemType;
enum class PowerUpType;
} // namespace Lumo

namespace Lumo::Board
{

class BoardManager;

/// The help that a player brings into a level: the boosters of the bar, the combo characters' power-ups, and the gifts
/// of a hot streak or a watched video. It sits beside the `BoardManager`. A request at the wrong moment does nothing.
class BoardBoosters : public BaseBehaviour
{
public:
    /// Spends one from the inventory, or opens the booster shop when there is none.
    void UseBooster(InventoryItemType type);
    /// From now on that button spends nothing.
    void FreeUsageBooster(InventoryItemType type);

    /// A tap on a combo character.
    void SelectedPowerUp(PowerUpType type);
    /// Offers the power-up of a character that is not full yet.
    void ShowPowerUpPopup(PowerUpType type);

    // Run once each before the first turn, in this order.
    Routine ShowStreakEventReward();
    Routine ShowVideoReward();

private:
    BoardManager& Manager() const;
    void Apply(InventoryItemType type);
    void ShowBoosterShop(InventoryItemType type);
    void Grant(std::string_view rewardId, int amount);
    void RewardAddPlusBall(int amount);
};

} // namespace Lumo::Board
