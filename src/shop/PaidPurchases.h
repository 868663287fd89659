#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

/// The store's transactions that the game has taken into its keeping, as they are saved: those whose goods are still
/// to be granted, and the last few granted, so that a transaction reported twice grants once.
class PaidPurchases
{
public:
    struct Purchase
    {
        std::string transactionId;
        std::string productId;
        bool granted = false;
    };

    /// An unreadable list is logged, and counts as empty.
    static PaidPurchases Load();
    void Save() const;

    bool Knows(std::string_view transactionId) const;
    /// Paid for, and not granted yet.
    bool Owes(std::string_view transactionId) const;
    void Add(std::string transactionId, std::string productId);
    void MarkGranted(std::string_view transactionId);
    std::vector<Purchase> Ungranted() const;

private:
    std::vector<Purchase> m_Purchases;
};

} // namespace Lumo
