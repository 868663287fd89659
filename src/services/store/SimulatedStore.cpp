#include "services/store/SimulatedStore.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "services/store/PurchaseSheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <utility>

namespace Lumo
{

namespace
{

/// "piggy_bank" reads "Piggy Bank".
std::string TitleOf(std::string productId)
{
    std::ranges::replace(productId, '_', ' ');
    char previous = ' ';
    for (char& letter : productId)
        previous = letter = previous == ' ' ? char(std::toupper(static_cast<unsigned char>(letter))) : letter;
    return productId;
}

} // namespace

SimulatedStore::SimulatedStore(std::string ledgerPath) : m_LedgerPath(std::move(ledgerPath))
{
    ReadLedger();
}

void SimulatedStore::Connect(std::vector<StoreProduct> products, StoreListener& listener)
{
    m_Products = std::move(products);
    m_Listener = &listener;
    Answer([this] {
        if (!m_Listener)
            return;
        if (condition != Condition::Working)
            return m_Listener->OnInitializeFailed("PurchasingUnavailable");
        m_Listener->OnInitialized();
        for (const Transaction& transaction : std::vector(m_Undelivered))
            Deliver(transaction.id);
    });
}

std::optional<std::string> SimulatedStore::PriceText(std::string_view productId) const
{
    const auto product = std::ranges::find(m_Products, productId, &StoreProduct::id);
    if (product == m_Products.end())
        return std::nullopt;
    return product->listPrice > 0 ? fmt::format("${}.99", product->listPrice - 1) : "$0.00";
}

void SimulatedStore::Purchase(const std::string& productId)
{
    Answer([this, productId] { OpenSheet(productId); });
}

void SimulatedStore::OpenSheet(const std::string& productId)
{
    const std::optional<std::string> price = PriceText(productId);
    if (price && IsReachable() && !SystemScreen::IsOpen())
        PurchaseSheet::Open(TitleOf(productId), *price,
                            Guarded(*this, [this, productId](bool accepted) { Report(productId, accepted); }));
    else if (m_Listener)
        m_Listener->OnPurchaseFailed(productId, "PurchasingUnavailable");
}

void SimulatedStore::Report(const std::string& productId, bool accepted)
{
    if (!m_Listener)
        return;
    if (!accepted)
        m_Listener->OnPurchaseFailed(productId, "UserCancelled");
    else if (defersPurchases)
    {
        m_Deferred.push_back(productId);
        m_Listener->OnDeferred(productId);
    }
    else
        Charge(productId);
}

void SimulatedStore::Charge(const std::string& productId)
{
    // The time makes the id unique even when the count has started again with a lost ledger: the game remembers the
    // ids that it has granted, and would take a repeated one for a purchase in hand.
    constexpr double MILLISECONDS = 1000;
    const auto chargedAt = static_cast<long long>(Clock::UtcSeconds() * MILLISECONDS);
    m_Undelivered.push_back({fmt::format("{}-{}", chargedAt, ++m_TransactionCount), productId});
    WriteLedger();
    // The store's own word comes a moment after the player's.
    Answer([this, id = m_Undelivered.back().id] { Deliver(id); });
}

void SimulatedStore::Deliver(const std::string& transactionId)
{
    const auto found = std::ranges::find(m_Undelivered, transactionId, &Transaction::id);
    if (!m_Listener || found == m_Undelivered.end())
        return;
    // A copy: erasing it from the list below moves the elements that a reference would read.
    const Transaction delivering = *found; // NOLINT(performance-unnecessary-copy-initialization)
    m_Listener->ProcessPurchase(delivering.productId, delivering.id);
    std::erase_if(m_Undelivered, [&](const Transaction& kept) { return kept.id == delivering.id; });
    WriteLedger();
}

void SimulatedStore::ReadLedger()
{
    if (m_LedgerPath.empty())
        return;
    const std::optional<std::string> text = Resources::ReadFile(m_LedgerPath);
    const std::optional<Json> ledger = text ? Json::TryParse(*text) : std::nullopt;
    if (text && !ledger)
        Log::Error("The simulated store's ledger is unreadable: {}", m_LedgerPath);
    if (!ledger)
        return;
    m_TransactionCount = (*ledger)["transactions"].Int();
    for (const Json& transaction : (*ledger)["undelivered"].Items())
        m_Undelivered.push_back({transaction["id"].Text(), transaction["product"].Text()});
}

void SimulatedStore::WriteLedger() const
{
    if (m_LedgerPath.empty())
        return;
    Json undelivered = Json::NewArray();
    for (const Transaction& transaction : m_Undelivered)
        undelivered.Add(Json::NewObject().Set("id", transaction.id).Set("product", transaction.productId));
    const std::string text =
        Json::NewObject().Set("transactions", m_TransactionCount).Set("undelivered", undelivered).Dump();

    // A new file in the old one's place once it is whole, so that a write cut short, by a kill or a full disk, leaves
    // the old one as it was.
    const std::string draft = m_LedgerPath + ".new";
    std::ofstream file(draft, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    std::error_code error;
    if (!file)
        error.assign(errno, std::generic_category());
    else
        std::filesystem::rename(draft, m_LedgerPath, error);
    if (!error)
        return;
    Log::Error("Cannot write the simulated store's ledger {}: {}", m_LedgerPath, error.message());
    std::filesystem::remove(draft, error);
}

void SimulatedStore::ApproveDeferred()
{
    for (const std::string& productId : std::exchange(m_Deferred, {}))
        Charge(productId);
}

void SimulatedStore::Restore(std::function<void(bool succeeded)> onDone)
{
    Answer([this, onDone = std::move(onDone)] { onDone(IsReachable()); });
}

} // namespace Lumo
