#pragma once

#include "services/simulation/Simulation.h"
#include "services/store/Store.h"

#include <unordered_set>

namespace Lumo
{

/// A store that charges nothing: each purchase is a sheet with Buy and Cancel. Like a real store, it keeps the
/// purchases that the game has not confirmed yet in a file of its own, and reports them again after the next `Connect`.
/// A purchase that it cannot write down there fails, and charges nothing.
class SimulatedStore final : public Store, public Simulation
{
public:
    /// With no file, what is not delivered is forgotten with the store.
    explicit SimulatedStore(std::string ledgerPath = {});
    /// Writes what is confirmed and not written yet.
    ~SimulatedStore() override;

    /// Buy leaves a purchase waiting for someone's approval, which comes only with `ApproveDeferred`.
    bool defersPurchases = false;
    bool restoresOnRequest = false;

    void Connect(std::vector<StoreProduct> products, StoreListener& listener) override;
    void Disconnect() override { m_Listener = nullptr; }
    std::optional<std::string> PriceText(std::string_view productId) const override;
    void Purchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    bool CanRestore() const override { return restoresOnRequest; }
    void Restore(std::function<void(bool succeeded)> onDone) override;

    /// Every purchase that waits is approved, and reported completed in a later frame.
    void ApproveDeferred();

private:
    struct Transaction
    {
        std::string id;
        std::string productId;
    };

    void OpenSheet(const std::string& productId);
    void Report(const std::string& productId, bool accepted);
    /// Takes the money now, and reports the purchase after the delay.
    void Charge(const std::string& productId);
    /// Unless it has been confirmed already.
    void Deliver(const std::string& transactionId);
    void Deliver(const Transaction& transaction);
    void ReadLedger();
    /// False, with the file as it was, when it cannot be written.
    bool WriteLedger();
    /// Once in a later frame, however many are confirmed until then.
    void WriteLedgerSoon();
    /// None where the game offers no product of that id.
    const StoreProduct* Find(std::string_view productId) const;

    std::string m_LedgerPath;
    /// Charged, and not yet confirmed, in the order of their charge.
    std::vector<Transaction> m_Undelivered;
    /// Confirmed since the ledger was last written; they leave `m_Undelivered` when it is.
    std::unordered_set<std::string> m_Confirmed;
    bool m_WriteDue = false;
    int m_TransactionCount = 0;
    std::vector<StoreProduct> m_Products;
    std::vector<std::string> m_Deferred;
    StoreListener* m_Listener = nullptr;
};

} // namespace Lumo
