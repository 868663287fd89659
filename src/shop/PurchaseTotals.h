#pragma once

namespace Lumo
{

/// All that the player has ever bought with money, as it is saved.
struct PurchaseTotals
{
    int totalCost = 0;
    /// The same sum again and the number of purchases, saved together as "5_1".
    int countedCost = 0;
    int count = 0;

    /// An unreadable pair counts as no purchases.
    static PurchaseTotals Load();
    void Save() const;

    void Add(int money);
    /// Rounded down.
    int Average() const { return countedCost > 0 && count > 0 ? countedCost / count : 0; }
};

} // namespace Lumo
