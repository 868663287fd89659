#pragma once

#include "events/ActionTrigger.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

/// The coins that the first, second or third star of a win puts into the bank.
struct PiggyBank_Reward
{
    int starCollectTotal = 0;
    int coinRewardAmount = 0;
};

/// One package of the piggy bank: its size, its rate and the product that breaks it.
struct PiggyBank_Data
{
    int refId = 0;
    std::string productId;
    int trialBankCapacity = 0;
    int feeBankCapacity = 0;
    std::vector<PiggyBank_Reward> rewards;
    ActionTriggers actionTriggers;

    /// For that one star; 0 when the package does not list it.
    int GetCoinByCollectedStars(int starTotal) const;
    /// What a bank that holds `coins` holds after a win with that many stars: never more than its capacity, and never
    /// less than it held.
    int CoinsAfterWin(int coins, int stars) const;
};

/// The piggy bank's packages. The coins in the bank are the `progressPoint` of its event.
class PiggyBankConfigures
{
public:
    std::vector<std::shared_ptr<const PiggyBank_Data>> configures;
    std::shared_ptr<const PiggyBank_Data> currentData;

    /// Throws for a broken document, keeping the packages before the fault.
    void ParseData(std::string_view jsonData);

    /// The saved package becomes the current one, or none. It writes nothing, so it is done whenever the records are
    /// built, whether the bank's event runs or not.
    void Restore();
    /// Restores the saved package, or else picks one.
    void Configure();
    /// Activates the first package whose triggers hold.
    void HandleConditions();
    void SaveActivatedPiggyBank() const;

private:
    std::shared_ptr<const PiggyBank_Data> Saved() const;
};

} // namespace Lumo
