#pragma once

#include "core/Singleton.h"
#include "services/store/Store.h"
#include "shop/Goods.h"
#include "shop/PaidPurchases.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Lumo
{

/// The purchase manager: all buying with money goes through it. What the store reports is settled by `PaidPurchases`:
/// counted, saved, confirmed to the store once it is on disk, and given once by `Goods::Deliver`, whose answer the
/// buyer who waits for it hears.
class InAppManager : public PersistentSingleton<InAppManager>, public StoreListener
{
public:
    /// Runs on the main thread, in a later frame, once the goods are given: it only shows what they were. Wrap it in
    /// `Guarded` if it uses a scene object.
    using PurchaseAnswer =
        std::function<void(bool success, const std::string& productId, const std::vector<InventoryReward>& given)>;

    /// Offers the configured products to the store, unless it is ready already.
    void StartInitializing();
    bool IsInitialized() const { return m_storeReady; }

    /// False, with no answer to come, when the purchase cannot start. Each purchase that starts hears its own answer,
    /// however many others have started before it is approved. The sale says what the buyer sells, where the product
    /// alone may not.
    bool BuyConsumable(const std::string& productId, PurchaseAnswer onPurchase = {}, Goods::Sale sale = {});
    bool BuyNonConsumable(const std::string& productId, PurchaseAnswer onPurchase = {}, Goods::Sale sale = {});
    /// Empty for a product that cannot be bought now.
    std::string GetProductPrice(std::string_view productId) const;
    enum class RestoreResult
    {
        /// At least one purchase that the game owed came back, and its goods are given.
        Restored,
        NothingToRestore,
        /// The store is not ready, or failed to answer.
        Unavailable
    };
    /// On the main thread, once the loading screen is gone.
    using RestoreAnswer = std::function<void(RestoreResult)>;

    void RestorePurchases(RestoreAnswer onDone = {});

    void OnInitialized() override;
    void OnInitializeFailed(std::string_view reason) override;
    PurchaseProcessing ProcessPurchase(const std::string& productId, const std::string& transactionId) override;
    void OnPurchaseFailed(const std::string& productId, std::string_view reason) override;
    void OnDeferred(const std::string& productId) override;

    void OnDestroy() override;
    /// Confirms to the store what is paid, once it is saved; a disk that cannot take it yet is tried again every so
    /// often.
    void OnUpdate() override;

    /// What was paid for and is still owed: from a run that ended before it was granted, or goods that could not be
    /// given when they were paid for. Each is granted once.
    void GrantLeftovers();

private:
    bool BuyProductID(const std::string& productId);
    /// Ends the wait, unless another purchase than this one is at the store.
    void StopWaitingFor(const std::string& productId);
    void PurchaseSuccess(const std::string& productId, const std::string& transactionId);
    /// In one write with the end of the debt, and then told to the buyer who waits for it. Goods that cannot be given
    /// yet stay owed, and their buyer waits on.
    void Grant(const std::string& productId, const std::string& transactionId);
    void FinishRestore(bool succeeded);
    /// The answer of the earliest unanswered purchase of this product; empty when there is none.
    PurchaseAnswer TakeAnswer(const std::string& productId);
    /// What the earliest unanswered purchase of this product sells.
    Goods::Sale SaleWaitingFor(const std::string& productId) const;

    bool m_connected = false;
    bool m_storeReady = false;
    /// The product whose purchase is at the store, while the loading screen waits for it.
    std::string m_atStore;
    PaidPurchases m_paid;
    bool m_secureNow = false;
    int m_framesSinceSecuring = 0;
    /// The restore under way, if one is.
    struct Restore
    {
        /// New to the game, and reported while the store restores.
        std::unordered_set<std::string> reported;
        /// Of those, given with no buyer waiting for them.
        int given = 0;
        /// Each tap's, which all hear the one answer.
        std::vector<RestoreAnswer> answers;
    };
    std::optional<Restore> m_restore;
    struct Buyer
    {
        PurchaseAnswer answer;
        Goods::Sale sale;
    };
    /// By product, in the order that the purchases started.
    std::map<std::string, std::deque<Buyer>, std::less<>> m_onPurchase;
};

} // namespace Lumo
