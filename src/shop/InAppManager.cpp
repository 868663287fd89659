/*
 * Takes a purchase from the tap to the goods. A Buy call queues its buyer under the product and
 * sends the player to the store, whose report comes back through ProcessPurchase. That writes the
 * purchase down in m_paid with its goods and posts Grant, which delivers them and answers the
 * earliest buyer of that product. Saving runs beside this: OnUpdate has m_paid secure the records
 * and confirm them to the store. Leftovers and restored purchases go through the same Grant.
 */
#include "shop/InAppManager.h"

#include "analytics/AnalyticsHelper.h"
#include "config/Product_InApp.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/Text.h"
#include "engine/core/Tasks.h"
#include "engine/platform/Application.h"
#include "services/Services.h"
#include "services/settings/SettingsStore.h"
#include "shop/Goods.h"
#include "shop/IAPShopConfigures.h"
#include "shop/PurchaseTotals.h"
#include "ui/overlay/GlobalUIManager.h"

namespace Lumo
{

namespace
{

// Consumables come first, then non-consumables, each in the configured order. The type is compared
// in lower case, so "Consumable" matches, and a product of neither type is left out.
std::vector<StoreProduct> ProductsToOffer()
{
    constexpr std::pair<std::string_view, ProductKind> KINDS[] = {{"consumable", ProductKind::Consumable},
                                                                  {"non-consumable", ProductKind::NonConsumable}};
    const RemoteConfigManager& config = RemoteConfigManager::Instance();
    std::vector<StoreProduct> products;
    for (const auto& [typeName, kind] : KINDS)
        for (const Product_InApp& product : config.RM_listProduct())
            if (Text::ToLower(product.product_type) == typeName)
            {
                // The store's sheet names a deal of the shop as the shop does.
                const IAPShopConfigures_ItemData* deal = config.ShopConfigures().GetDataByProductId(product.id);
                products.push_back({product.id, kind, product.money, deal ? deal->title : ""});
            }
    return products;
}

// The screen type changes even when there is no UI manager to show the loading screen.
void EnterStore()
{
    if (GlobalUIManager::InstanceExists())
        GlobalUIManager::Instance().ShowLoadingScreen();
    DataManager::CurrentScreenType = ScreenType::IAP_NATIVE;
}

void LeaveStore()
{
    if (GlobalUIManager::InstanceExists())
        GlobalUIManager::Instance().HideLoadingScreen();
    DataManager::CurrentScreenType = ScreenType::NORMAL;
}

} // namespace

// Debts of earlier runs are granted first, since that needs no answer from the store. After a
// failed start m_storeReady is still false, so a later call connects again.
void InAppManager::StartInitializing()
{
    if (IsInitialized())
        return;
    GrantLeftovers();
    m_connected = true;
    Services::Purchases().Connect(ProductsToOffer(), *this);
}

void InAppManager::OnInitialized()
{
    Logger::d("OnInitialized: PASS");
    m_storeReady = true;
    // After what the store reports again with this answer.
    Tasks::OnMainThread(Guarded(*this, [this] { m_paid.ForgetOld(); }));
}

void InAppManager::OnInitializeFailed(std::string_view reason)
{
    Logger::d("OnInitializeFailed: {}", reason);
}

void InAppManager::OnDestroy()
{
    // The store was handed this object as its listener, so the tie must end before the object
    // does.
    if (m_connected)
        Services::Purchases().Disconnect();
}

bool InAppManager::BuyConsumable(const std::string& productId, PurchaseAnswer onPurchase, Goods::Sale sale)
{
    if (!BuyProductID(productId))
        return false;
    // Queued only for a purchase that started. A buyer left here by a refused one would take the
    // answer of the next purchase of this product.
    m_onPurchase[productId].push_back({std::move(onPurchase), std::move(sale)});
    return true;
}

bool InAppManager::BuyNonConsumable(const std::string& productId, PurchaseAnswer onPurchase, Goods::Sale sale)
{
    return BuyConsumable(productId, std::move(onPurchase), std::move(sale));
}

bool InAppManager::BuyProductID(const std::string& productId)
{
    if (!IsInitialized())
    {
        Logger::d("BuyProductID FAIL. Not initialized.");
        return false;
    }
    if (!Services::Purchases().PriceText(productId))
    {
        Logger::d("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return false;
    }
    EnterStore();
    // Set before the store is asked, so that its report finds the product here and StopWaitingFor
    // can take the loading screen down.
    m_atStore = productId;
    Logger::d("Purchasing product asychronously: '{}'", productId);
    Services::Purchases().Purchase(productId);
    return true;
}

InAppManager::PurchaseAnswer InAppManager::TakeAnswer(const std::string& productId)
{
    const auto waiting = m_onPurchase.find(productId);
    if (waiting == m_onPurchase.end())
        return {};
    PurchaseAnswer answer = std::move(waiting->second.front().answer);
    waiting->second.pop_front();
    // A product stays in the map only while a buyer waits for it, which is why SaleWaitingFor may
    // call front() without a check.
    if (waiting->second.empty())
        m_onPurchase.erase(waiting);
    return answer;
}

// Copies the sale and leaves the buyer queued, because Grant still needs the answer later.
Goods::Sale InAppManager::SaleWaitingFor(const std::string& productId) const
{
    const auto waiting = m_onPurchase.find(productId);
    return waiting == m_onPurchase.end() ? Goods::Sale{} : waiting->second.front().sale;
}

void InAppManager::StopWaitingFor(const std::string& productId)
{
    // If A was deferred and B is now at the store, the approval of A must not take down the
    // loading screen of B.
    if (m_atStore != productId)
        return;
    m_atStore.clear();
    LeaveStore();
}

PurchaseProcessing InAppManager::ProcessPurchase(const std::string& productId, const std::string& transactionId)
{
    StopWaitingFor(productId);
    // What it sells is written down with it, as it is now.
    const Json goods = m_paid.Knows(transactionId) ? Json() : Goods::Hold(productId, SaleWaitingFor(productId));
    // Pay returns false for a transaction that is already on record, so a repeated report is
    // neither counted nor granted again. It only asks for another try at saving, if something is
    // still unsaved.
    if (m_paid.Pay(transactionId, productId, goods))
    {
        if (m_restore)
            m_restore->reported.insert(transactionId);
        PurchaseSuccess(productId, transactionId);
    }
    else
    {
        Logger::d("Purchase {} of {} is in hand already", transactionId, productId);
        m_secureNow = m_secureNow || m_paid.HasUnsaved();
    }
    // Pending for a new purchase, which Secure has not yet saved; Complete for a repeat that was
    // secured earlier in this run.
    return m_paid.Processing(transactionId);
}

void InAppManager::PurchaseSuccess(const std::string& productId, const std::string& transactionId)
{
    Logger::d("Purchase success with Product ID: {}", productId);
    // Pay has already added this purchase's price, so the total loaded here includes it.
    const PurchaseTotals totals = PurchaseTotals::Load();
    Analytics::AnalyticsHelper::SetUserProperty(Const::KEY_TOTAL_PURCHASE, totals.totalCost);
    Logger::d("Current Total Purchase $: {}", totals.totalCost);
    // The store hears of it once it is on disk, at the end of this frame if it can be.
    m_secureNow = true;
    Tasks::OnMainThread(Guarded(*this, [this, productId, transactionId] { Grant(productId, transactionId); }));
}

// Frames are counted only while something is unsaved. A request in m_secureNow is used up by one
// try; if that fails, the next comes when the frame count reaches the limit again.
void InAppManager::OnUpdate()
{
    // As often as the settings try again to write what they could not.
    if (!m_paid.HasUnsaved() ||
        !(std::exchange(m_secureNow, false) || ++m_framesSinceSecuring >= SettingsStore::FRAMES_BETWEEN_TRIES))
        return;
    m_framesSinceSecuring = 0;
    if (!m_paid.Secure(Services::Purchases()))
        Logger::d("What was paid for is not saved yet, so the store keeps it");
}

void InAppManager::Grant(const std::string& productId, const std::string& transactionId)
{
    using enum PaidPurchases::Outcome;
    // Give calls this only for a purchase that is still owed, so a second Grant of the same
    // transaction does nothing.
    m_paid.Give(transactionId, [&](const Json& goods) {
        const Goods::Delivery delivery = Goods::Deliver(productId, goods);
        // Returning before TakeAnswer keeps the buyer in the queue for the Grant that succeeds.
        if (delivery.outcome == NotYet)
            return NotYet;
        // Answers are matched by product and not by transaction: the first buyer in the queue
        // hears the first delivery. Goods that can never be given answer with false. A restore
        // counts only deliveries that no buyer waited for.
        if (const PurchaseAnswer answer = TakeAnswer(productId))
            answer(delivery.outcome == Given, productId, delivery.given);
        else if (m_restore && m_restore->reported.contains(transactionId) && delivery.outcome == Given)
            ++m_restore->given;
        return delivery.outcome;
    });
}

void InAppManager::GrantLeftovers()
{
    // Owed returns a list of its own, so Grant may rewrite the records during the loop.
    for (const PaidPurchases::Purchase& purchase : m_paid.Owed())
    {
        Logger::d("Granting purchase {} of {}, which is still owed", purchase.transactionId, purchase.productId);
        Grant(purchase.productId, purchase.transactionId);
    }
}

// No record is touched here; the earliest buyer leaves the queue and hears false with no rewards.
void InAppManager::OnPurchaseFailed(const std::string& productId, std::string_view reason)
{
    StopWaitingFor(productId);
    Logger::d("OnPurchaseFailed: '{}', {}", productId, reason);
    Invoke(TakeAnswer(productId), false, productId, std::vector<InventoryReward>{});
}

void InAppManager::OnDeferred(const std::string& productId)
{
    // The answer stays pending, in case the approval comes during this run.
    StopWaitingFor(productId);
    Logger::d("Purchase deferred: {}", productId);
}

std::string InAppManager::GetProductPrice(std::string_view productId) const
{
    if (IsInitialized())
        return Services::Purchases().PriceText(productId).value_or("");
    Logger::e("m_StoreController null!");
    return {};
}

void InAppManager::RestorePurchases(RestoreAnswer onDone)
{
    if (!IsInitialized())
    {
        Logger::d("RestorePurchases FAIL. Not initialized.");
        return Invoke(onDone, RestoreResult::Unavailable);
    }
    // A second tap joins the restore under way and does not ask the store again.
    if (m_restore)
        return m_restore->answers.push_back(std::move(onDone));
    EnterStore();
    if (!Services::Purchases().CanRestore())
    {
        Logger::d("RestorePurchases FAIL. Not supported on this platform. Current = {}", Application::Platform());
        LeaveStore();
        return Invoke(onDone, RestoreResult::NothingToRestore);
    }

    Logger::d("RestorePurchases started ...");
    // Set before the store is asked, so that ProcessPurchase can note what is reported from here
    // on.
    m_restore = Restore{.answers = {std::move(onDone)}};
    Services::Purchases().Restore(Guarded(*this, [this](bool succeeded) {
        Logger::d("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                  succeeded ? "True" : "False");
        // After the goods of what it has reported, which are given in the next frame.
        Tasks::OnMainThread(Guarded(*this, [this, succeeded] { FinishRestore(succeeded); }));
    }));
}

void InAppManager::FinishRestore(bool succeeded)
{
    LeaveStore();
    // Emptied before the answers run, so that one of them may start a new restore.
    const Restore restore = std::exchange(m_restore, std::nullopt).value_or(Restore{});
    // Delivered goods outweigh the store's verdict: one given purchase means Restored even if
    // succeeded is false. With none given, true means NothingToRestore and false means
    // Unavailable.
    const RestoreResult result = restore.given > 0 ? RestoreResult::Restored
                                 : succeeded       ? RestoreResult::NothingToRestore
                                                   : RestoreResult::Unavailable;
    for (const RestoreAnswer& answer : restore.answers)
        Invoke(answer, result);
}

} // namespace Lumo
