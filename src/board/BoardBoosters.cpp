/*
 * Gives the player boosters, power-ups and gifts during a level. UseBooster checks the moment,
 * takes payment from the inventory or opens the shop, and then calls Apply; gifts reach Apply
 * through Grant, without payment. Power-ups go to the ComboManager instead. The two reward
 * routines show their message first and grant only when it has finished.
 */
#include "board/BoardBoosters.h"

#include "ads/AdsConsts.h"
#include "ads/RewardedVideoConfigures.h"
#include "board/BoardLogic.h"
#include "board/BoardManager.h"
#include "board/BoardSpawner.h"
#include "board/balls/BaseBallView.h"
#include "board/rules/BallsConfigure.h"
#include "cannon/CannonAmmo.h"
#include "combo/ComboManager.h"
#include "combo/effects/PeacockAnimation.h"
#include "config/BuyBoosterConfigures.h"
#include "config/RemoteConfigManager.h"
#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/PrefabManager.h"
#include "events/EventRemoteConfigures.h"
#include "inventory/Inventory.h"
#include "level/GameManager.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/BoardMessages.h"
#include "level/hud/GUIBoosterBar.h"
#include "shop/boosters/BoosterConfigures.h"

namespace Lumo::Board
{

namespace
{

/// The one reward that is no inventory item: it turns plain balls into add-moves balls.
constexpr std::string_view ADD_MOVES_REWARD = "add_plus_ball";
constexpr float REWARD_SPARKLE_SECONDS = 0.75f;

/// The ad screen whose video the player watched to start this level.
std::optional<std::string_view> VideoScreenOf(DataManager::Action action)
{
    switch (action)
    {
    case DataManager::Action::REPLAY_WITH_BOOSTER:
        return AdsConsts::SCREEN_RETRY_WITH_BOOSTER;
    case DataManager::Action::START_WITH_BOOSTER_AFTER_LOSE:
        return AdsConsts::SCREEN_START_WITH_BOOSTER_AFTER_LOSE;
    case DataManager::Action::START_WITH_BOOSTER_SELECT_LEVEL:
        return AdsConsts::SCREEN_START_WITH_BOOSTER_SELECT_LEVEL;
    default:
        // No value means that no video led to this level, and ShowVideoReward then grants nothing.
        return std::nullopt;
    }
}

} // namespace

BoardManager& BoardBoosters::Manager() const
{
    // The result is dereferenced unchecked, so this component must share its object with a
    // BoardManager.
    return *Owner().Get<BoardManager>();
}

void BoardBoosters::UseBooster(InventoryItemType type)
{
    // Tested before any payment, so a tap at the wrong moment neither spends an item nor opens the
    // shop.
    if (!Manager().IsReadyForPlayer())
        return;

    // A free booster skips the stock check as well as the spending, so it works with an amount of
    // zero.
    if (!Manager().display->boosterBar->IsFreeUsage(type))
    {
        if (Inventory::Instance().GetAmount(type) <= 0)
        {
            ShowBoosterShop(type);
            // Opening the shop ends this request; nothing is applied on this path.
            return;
        }
        Inventory::Instance().UseItem(type, 1);
    }
    Apply(type);
}

void BoardBoosters::FreeUsageBooster(InventoryItemType type)
{
    Manager().display->boosterBar->ConfigureFreeUsageBooster(type, true);
}

// Checks neither the moment nor the stock, which is what lets Grant use it for gifts. Callers have
// to do both where they matter. Types without a case are ignored.
void BoardBoosters::Apply(InventoryItemType type)
{
    const BoardManager& board = Manager();
    switch (type)
    {
    case InventoryItemType::ExtendAim:
        GameManager::s_Instance->UseExtendAim();
        board.display->UpdateGUIBooster(type, BoosterState::FORCE_USING);
        break;
    case InventoryItemType::TripleSwap:
        GameManager::s_Instance->UseTripleSwap();
        board.display->UpdateGUIBooster(type, BoosterState::FORCE_USING);
        break;
    case InventoryItemType::Rainbow:
        board.ammo->UseRainbow();
        board.display->UpdateGUIBooster(type, BoosterState::USING);
        board.peacock->Appear();
        break;
    case InventoryItemType::Giraffe:
        board.ammo->UseGiraffe();
        board.display->UpdateGUIBooster(type, BoosterState::USING);
        break;
    default:
        break;
    }
}

void BoardBoosters::ShowBoosterShop(InventoryItemType type)
{
    const std::string id = Inventory::GetItemId(type);
    const BoosterField* booster = BoosterConfigures::Get().GetBoosterById(id);
    const BuyBoosterData* table =
        RemoteConfigManager::Instance().RM_BuyBoosterConfigures().GetConfiguresByBoosterType(id);
    // The message names what is missing: "catalogue entry" when the booster is unknown, "prices"
    // when the table is absent or empty.
    if (!booster || !table || table->prices.empty())
    {
        Logger::e("The booster \"{}\" is not for sale: it has no {}", id, booster ? "prices" : "catalogue entry");
        return;
    }

    std::vector<BoosterItem> packs;
    // Each price row becomes a pack with the same id and icon: rows for 1, 3 and 10 pieces give
    // three packs.
    for (const BuyBoosterPrice& price : table->prices)
        packs.push_back({booster->id, price.amount, price.price, booster->icon});
    Manager().display->ShowBoosterShopPopup(type, std::move(packs));
}

void BoardBoosters::SelectedPowerUp(PowerUpType type)
{
    const BoardManager& board = Manager();
    if (board.State() == BoardState::Aiming && board.ammo->CanUsePowerUp(type))
        board.comboManager->SelectedPowerUp(type);
}

void BoardBoosters::ShowPowerUpPopup(PowerUpType type)
{
    if (!Manager().IsReadyForPlayer())
        return;
    // The popup answers after this method has returned, when the component may be gone, hence the
    // Guarded wrapper. A refusal changes nothing.
    Manager().display->ShowPowerUpPopup(type, Guarded(*this, [this, type](bool bought) {
                                            if (bought)
                                                Manager().comboManager->GotComboAndActive(type);
                                        }));
}

Routine BoardBoosters::ShowStreakEventReward()
{
    const EventInstance streak = RemoteConfigManager::Instance().EventConfigures().GetStreakEventAttribute();
    // The streak itself is tested first, since there may be none to read the progress from.
    if (streak && streak->progress >= 1 && DataManager::SelectedLevelMode == LevelMode::NORMAL)
    {
        co_await Manager().display->messages->ShowStreakBoosterReward(streak->rewards);
        for (const EventRewardData& reward : streak->rewards)
            Grant(reward.name, reward.amount);
    }
    // Reached with or without a reward, so the routine takes at least one frame either way.
    co_await NextFrame();
}

Routine BoardBoosters::ShowVideoReward()
{
    if (const auto screen = VideoScreenOf(DataManager::nextAction))
    {
        // Kept as a string of its own because it is needed again after the wait for the message.
        const std::string rewardId =
            RemoteConfigManager::Instance().RewardedVideoConfigures().GetBoosterVideoRewardedByScreen(
                *screen, DataManager::SelectedLevel(), DataManager::SelectedLevelMode);
        co_await Manager().display->messages->ShowVideoRewards(rewardId);
        Grant(rewardId, 1);
    }
    co_await NextFrame();
}

// The amount counts only for the add-moves reward: 3 asks for three balls, while a booster is
// applied once whatever the amount. An id that matches nothing has no effect, and Giraffe isn't
// among the types that can be granted.
void BoardBoosters::Grant(std::string_view rewardId, int amount)
{
    if (rewardId == ADD_MOVES_REWARD)
        RewardAddPlusBall(amount);
    for (const auto type : {InventoryItemType::Rainbow, InventoryItemType::ExtendAim, InventoryItemType::TripleSwap})
        if (rewardId == Inventory::GetItemId(type))
            Apply(type);
}

void BoardBoosters::RewardAddPlusBall(int amount)
{
    BoardLogic& logic = *Manager().logic;
    BoardSpawner& spawner = *Manager().spawner;
    for (const int cell : logic.GetRandomColorBallsCanReward(amount))
    {
        // The new ball takes over the subtype of the one in the cell, so it must be read before
        // the replacement.
        const auto stats =
            BallsConfigure::Shipped().GetBallByType(BallType::AddMovesBall, logic.BallAt(cell)->Subtype());
        // Without an add-moves ball of that subtype the cell keeps its old ball, and no other cell
        // is picked in its place.
        if (!stats)
            continue;
        BaseBallView& ball = spawner.SpawnBallInCell(*stats, cell);
        Object& sparkle = spawner.SpawnOutsidePool(PrefabManager::StreakRewardInBoardEffect, ball.Owner().Position());
        spawner.DespawnAfterDelay(sparkle, REWARD_SPARKLE_SECONDS);
        // Up to here the logic still holds the old ball; this step makes the spawned one count in
        // the cell.
        logic.ReplaceBall(cell, ball);
    }
}

} // namespace Lumo::Board
