/*
 * Moves the bank's coins between the running event, a saved amount kept aside and the player's
 * inventory. KeepAside empties an event that is over into the saved amount, and TakeIn empties
 * that into the next event. Pay can draw on both.
 */
#include "events/piggy_bank/PiggyBankSavings.h"

#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/Utils.h"
#include "events/LiveEvents.h"
#include "inventory/Inventory.h"

#include <algorithm>

namespace Lumo::PiggyBankSavings
{
namespace
{

using PlayerPrefConsts::SAVE_PIGGY_BANK_KEPT_COINS;

int KeptAside()
{
    return std::max(PlayerPrefUtils::GetInt(SAVE_PIGGY_BANK_KEPT_COINS), 0);
}

// An amount of 0 is stored as no key at all, and each change is flushed at once.
void SetKeptAside(int coins)
{
    if (coins > 0)
        PlayerPrefUtils::SetInt(SAVE_PIGGY_BANK_KEPT_COINS, coins);
    else
        PlayerPrefUtils::DeleteKey(SAVE_PIGGY_BANK_KEPT_COINS);
    PlayerPrefUtils::Save();
}

} // namespace

int Held()
{
    const EventInstance bank = LiveEvents().GetPiggyBankEvent();
    return bank ? std::max(bank->progressPoint, 0) : KeptAside();
}

void KeepAside(EventPrefsAttribute& bank)
{
    // The exchange leaves the event at 0, so a second call for it adds nothing.
    const int coins = std::max(std::exchange(bank.progressPoint, 0), 0);
    if (coins == 0)
        return;
    Logger::d("The piggy bank's event is over, and its {} coins are kept aside", coins);
    SetKeptAside(Utils::SaturatingAdd(KeptAside(), coins));
}

void TakeIn(EventPrefsAttribute& bank)
{
    if (const int kept = KeptAside(); kept > 0)
    {
        Logger::d("The piggy bank takes in the {} coins kept aside", kept);
        bank.progressPoint = Utils::SaturatingAdd(std::max(bank.progressPoint, 0), kept);
        SetKeptAside(0);
    }
}

void Pay(int coins)
{
    coins = std::max(coins, 0);
    Inventory::Instance().AddItem(InventoryItemType::Coin, coins);
    const int kept = KeptAside();
    // The coins kept aside go first, and the event covers the rest, down to 0. Paying 500 with 200
    // aside and 250 in the event empties both, while the purse still gets the full 500.
    const int fromAside = std::min(coins, kept);
    if (fromAside > 0)
        SetKeptAside(kept - fromAside);
    if (const EventInstance bank = LiveEvents().GetPiggyBankEvent())
    {
        bank->progressPoint = std::max(std::max(bank->progressPoint, 0) - (coins - fromAside), 0);
        LiveEvents().SaveActivedEvents();
    }
}

} // namespace Lumo::PiggyBankSavings
