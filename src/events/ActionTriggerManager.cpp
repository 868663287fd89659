/*
 * Gathers the player statistics in one place and answers whether a list of triggers holds for
 * them. Some are counters that game events push up or reset; the rest are copied from purchases,
 * inventory, progress and event configuration when a snapshot is taken. Tests read just these
 * copies, so a caller that needs fresh coins or purchases has to call UpdateGameProperties first.
 */
#include "events/ActionTriggerManager.h"

#include "config/RemoteConfigManager.h"
#include "core/DataManager.h"
#include "events/EventRemoteConfigures.h"
#include "events/money_tree/MoneyTreeConfigures.h"
#include "events/piggy_bank/PiggyBankConfigures.h"
#include "inventory/Inventory.h"
#include "shop/PurchaseTotals.h"

#include <algorithm>

namespace Lumo
{

void ActionTriggerManager::Configure()
{
    // The day-back and sleep values are not reset here; they stay as their update methods last set
    // them.
    m_continuousWin = m_totalWin = m_totalLose = m_outOfMoveTimeCount = 0;
    m_runOutMovesLevel = NO_LEVEL;
    m_anyBoosterJustRunOut = false;
    UpdateGameProperties();
}

void ActionTriggerManager::UpdateGameProperties()
{
    const PurchaseTotals purchases = PurchaseTotals::Load();
    m_totalPurchased = purchases.totalCost;
    m_averagePurchased = purchases.Average();
    m_totalCoin = Inventory::Instance().GetAmount(InventoryItemType::Coin);
    m_highestPlayedLevel = DataManager::GetHighestLevel();

    const RemoteConfigManager& config = RemoteConfigManager::Instance();
    const EventInstance bank = config.EventConfigures().GetPiggyBankEvent();
    const auto& bankPackage = config.PiggyBank().currentData;
    // The event and the package are both tested before they are dereferenced; if either is
    // missing, the bank counts as not full.
    m_piggyBankFull = bank && bankPackage && bank->progressPoint >= bankPackage->feeBankCapacity;

    const MoneyTreeConfigures& tree = config.MoneyTree();
    // Completed means that the tree is initialised, has data and a running event, and is in the
    // LOCKED state; if one of these fails, the statistic is 0.
    m_moneyTreeCompleted = tree.HasInitialized() && tree.currentData && config.EventConfigures().GetMoneyTreeEvent() &&
                           tree.GetState() == MoneyTree_State::LOCKED;
}

bool ActionTriggerManager::CheckIfScriptMeetConditions(const ActionTriggers& actionTriggers) const
{
    // An empty list holds for every player. A key that names no statistic fails the whole list,
    // whatever its operator.
    return std::ranges::all_of(actionTriggers, [this](const ActionTrigger& trigger) {
        const std::optional<int> current = GetValueByActionKey(trigger.key);
        return current && trigger.ValidateValue(*current);
    });
}

std::optional<int> ActionTriggerManager::GetValueByActionKey(std::string_view actionKey) const
{
    using namespace ActionTriggerConst;
    // Flags become 0 or 1, so a trigger tests them like numbers, for example piggy_bank_full = 1.
    // The booster flag is inverted: the value is 1 until some booster runs out, then 0 until
    // Configure. A new key needs a row here as well as in the table of short keys.
    const std::pair<std::string_view, int> statistics[] = {
        {ACTION_KEY_LEVEL_START, m_highestPlayedLevel},
        {ACTION_KEY_TOTAL_COIN, m_totalCoin},
        {ACTION_KEY_TOTAL_PURCHASE, m_totalPurchased},
        {ACTION_KEY_AVERAGE_PURCHASE, m_averagePurchased},
        {ACTION_KEY_CONTINUOUS_WIN, m_continuousWin},
        {ACTION_KEY_TOTAL_WIN, m_totalWin},
        {ACTION_KEY_TOTAL_LOSE, m_totalLose},
        {ACTION_KEY_OUT_OF_MOVE_TIME_COUNT, m_outOfMoveTimeCount},
        {ACTION_KEY_ANY_BOOSTER_TOTAL, !m_anyBoosterJustRunOut},
        {ACTION_KEY_DAY_BACK, m_dayBack},
        {ACTION_KEY_TIME_SLEEP, m_timeSleep},
        {ACTION_KEY_PIGGY_BANK_FULL, m_piggyBankFull},
        {ACTION_KEY_MONEY_TREE_COMPLETED, m_moneyTreeCompleted},
    };
    for (const auto& [key, value] : statistics)
        if (key == actionKey)
            return value;
    // Kept apart from 0, which is a proper value for a statistic.
    return std::nullopt;
}

void ActionTriggerManager::HandleWin()
{
    ++m_continuousWin;
    ++m_totalWin;
}

void ActionTriggerManager::HandleLose()
{
    // Only the streak ends; the total of wins stays. Win, win, lose, win gives a streak of 1, 3
    // wins and 1 loss.
    m_continuousWin = 0;
    ++m_totalLose;
}

void ActionTriggerManager::UpdateOutOfMoveTimeCount()
{
    const int level = DataManager::SelectedLevel();
    const bool sameLevel = m_runOutMovesLevel <= 0 || m_runOutMovesLevel == level;
    m_outOfMoveTimeCount = sameLevel ? m_outOfMoveTimeCount + 1 : 0;
    m_runOutMovesLevel = sameLevel ? level : NO_LEVEL;
}

} // namespace Lumo
