#pragma once

#include "services/store/Store.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Lumo
{

/// Every purchase that the store has reported, from its payment to its goods, and the only moves between its states:
///
///     reported --Pay--> paid --Secure--> saved
///     paid | saved --Give--> given | settled
///
/// Saved is on disk with full durability, and only then confirmed to the store; until then the store keeps it, and
/// reports it again after the next start. Given or settled is marked before the goods are given, and their answer
/// "not yet" moves it back: it is never given again, from within its own giving or after any report.
class PaidPurchases
{
public:
    /// What the goods of a purchase answer.
    enum class Outcome
    {
        Given,
        /// They cannot be given now, and may be later: it stays owed.
        NotYet,
        /// They can never be given: it is settled with nothing.
        Never
    };
    struct Purchase
    {
        std::string transactionId;
        std::string productId;
    };

    /// The store's report. True for a new purchase, which it counts in the totals.
    bool Pay(const std::string& transactionId, const std::string& productId);
    /// What to tell the store of a purchase that it reports: `Complete` only once it is saved.
    PurchaseProcessing Processing(const std::string& transactionId) const;
    bool Knows(std::string_view transactionId) const;
    bool Owes(std::string_view transactionId) const;
    /// Owed, in the order that they were paid for.
    std::vector<Purchase> Owed() const;

    /// Paid, and not yet confirmed to the store.
    bool HasUnsaved() const { return !m_Unsaved.empty(); }
    /// Writes everything with full durability, and then confirms what is paid to the store. False, with nothing
    /// confirmed, when it cannot be written yet.
    bool Secure(Store& store);

    /// Marks the purchase given and then runs `give`, unless it is not owed, or is being given already: false then,
    /// as for goods that cannot be given yet.
    bool Give(const std::string& transactionId, const std::function<Outcome()>& give);

    /// Forgets the earliest that were given or settled in earlier runs, past the last few. Once a run, after the
    /// store has reported again what it had not been told of: a transaction that it may still report is kept.
    void ForgetOld();

private:
    enum class Stage
    {
        Owed,
        Given,
        Settled
    };
    struct Entry
    {
        std::string productId;
        Stage stage = Stage::Owed;
        /// The order of payment.
        double paid = 0;
    };

    static std::optional<Entry> Find(std::string_view transactionId);
    /// None, with a log line, for a text that is not one.
    static std::optional<Entry> Read(std::string_view transactionId, const std::string& text);
    static void Write(std::string_view transactionId, const Entry& entry);
    /// From the single list that older runs saved.
    static void MoveOnFromOneList();
    template <class Visit>
    static void ForEach(Visit visit);

    std::unordered_set<std::string> m_Unsaved;
    /// Given or settled in this run.
    std::unordered_set<std::string> m_ClosedNow;
    double m_NextPayment = -1;
};

} // namespace Lumo
