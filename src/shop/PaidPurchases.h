#pragma once

#include "engine/resources/Json.h"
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
/// Saved is on disk with full durability in this run, and only then confirmed to the store; until then the store keeps
/// it, and reports it again after the next start. Given or settled is marked before the goods are given, and their
/// answer "not yet" moves it back: it is never given again, from within its own giving or after any report.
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

    /// The store's report, with what its goods will be made of where that could change before they are given (the
    /// coins in a bank), which is written with it. True for a new purchase, which it counts in the totals. One known
    /// from an earlier run is saved again, durably, before the store hears that it is in hand.
    bool Pay(const std::string& transactionId, const std::string& productId, const Json& goods = {});
    /// What to tell the store of a purchase that it reports: `Complete` only once it is saved in this run.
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

    /// Marks the purchase given and then runs `give` with what was written with it, unless it is not owed, or is being
    /// given already: false then, as for goods that cannot be given yet.
    bool Give(const std::string& transactionId, const std::function<Outcome(const Json& goods)>& give);

    /// Forgets the earliest that were given or settled in earlier runs, past the last few. Once a run, after the
    /// store has reported again what it had not been told of: one that it has reported in this run may not be
    /// confirmed on its disk yet, and is kept.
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
        Json goods;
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
    /// Written with full durability in this run.
    std::unordered_set<std::string> m_Saved;
    /// By the store, in this run.
    std::unordered_set<std::string> m_Reported;
    /// Given or settled in this run.
    std::unordered_set<std::string> m_ClosedNow;
    double m_NextPayment = -1;
};

} // namespace Lumo
