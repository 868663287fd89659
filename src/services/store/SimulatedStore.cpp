#include "services/store/SimulatedStore.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "services/store/PurchaseSheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace Lumo
{

namespace
{

/// As the store lists it: a price of 5 reads "$4.99".
std::string PriceOf(const StoreProduct& product)
{
    return product.listPrice > 0 ? fmt::format("${}.99", product.listPrice - 1) : "$0.00";
}

/// "piggy_bank" reads "Piggy Bank", unless the game gave it a title.
std::string TitleOf(const StoreProduct& product)
{
    if (!product.title.empty())
        return product.title;
    std::string productId = product.id;
    std::ranges::replace(productId, '_', ' ');
    char previous = ' ';
    for (char& letter : productId)
        previous = letter = previous == ' ' ? char(std::toupper(static_cast<unsigned char>(letter))) : letter;
    return productId;
}

/// What is charged and not yet in the game's keeping: a handful, and never near these.
constexpr JsonLimits LEDGER_LIMITS{.bytes = 4 * 1024 * 1024, .entries = 50'000};

std::error_code WriteDurably(const std::string& path, std::string_view text)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = file >= 0;
    for (std::size_t done = 0; written && done < text.size();)
    {
        const ssize_t wrote = ::write(file, text.data() + done, text.size() - done);
        written = wrote > 0 || (wrote < 0 && errno == EINTR);
        done += std::size_t(std::max<ssize_t>(wrote, 0));
    }
    written = written && ::fsync(file) == 0;
    std::error_code error;
    if (!written)
        error.assign(errno, std::generic_category());
    if (file >= 0 && ::close(file) != 0 && !error)
        error.assign(errno, std::generic_category());
    return error;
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
        // A copy, which the answers cannot shorten: however many there are, each is reported once.
        for (const Transaction& transaction : std::vector(m_Undelivered))
            Deliver(transaction);
    });
}

const StoreProduct* SimulatedStore::Find(std::string_view productId) const
{
    const auto product = std::ranges::find(m_Products, productId, &StoreProduct::id);
    return product == m_Products.end() ? nullptr : &*product;
}

std::optional<std::string> SimulatedStore::PriceText(std::string_view productId) const
{
    const StoreProduct* product = Find(productId);
    return product ? std::optional(PriceOf(*product)) : std::nullopt;
}

void SimulatedStore::Purchase(const std::string& productId)
{
    Answer([this, productId] { OpenSheet(productId); });
}

void SimulatedStore::OpenSheet(const std::string& productId)
{
    const StoreProduct* product = Find(productId);
    if (product && IsReachable() && !SystemScreen::IsOpen())
        PurchaseSheet::Open(TitleOf(*product), PriceOf(*product),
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
    // The game remembers the ids that it has granted, and would take a repeated one for a purchase in hand. The count
    // starts again with a lost ledger and the clock may be set back, so a random part makes the id unique.
    constexpr double MILLISECONDS = 1000;
    const auto chargedAt = static_cast<long long>(Clock::UtcSeconds() * MILLISECONDS);
    if (m_TransactionCount < std::numeric_limits<int>::max())
        ++m_TransactionCount;
    std::random_device entropy;
    const std::uint64_t salt = std::uint64_t(entropy()) << 32 | entropy();
    m_Undelivered.push_back({fmt::format("{}-{}-{:016x}", chargedAt, m_TransactionCount, salt), productId});
    if (!WriteLedger())
    {
        // What the store cannot remember, it must not charge.
        m_Undelivered.pop_back();
        if (m_Listener)
            m_Listener->OnPurchaseFailed(productId, "PaymentNotRecorded");
        return;
    }
    // The store's own word comes a moment after the player's.
    Answer([this, id = m_Undelivered.back().id] { Deliver(id); });
}

void SimulatedStore::Deliver(const std::string& transactionId)
{
    const auto found = std::ranges::find(m_Undelivered, transactionId, &Transaction::id);
    if (found != m_Undelivered.end())
        // A copy: the game's answer may have the list written, and shortened.
        Deliver(Transaction(*found));
}

void SimulatedStore::Deliver(const Transaction& transaction)
{
    if (m_Listener && !m_Confirmed.contains(transaction.id) &&
        m_Listener->ProcessPurchase(transaction.productId, transaction.id) == PurchaseProcessing::Complete)
        ConfirmPendingPurchase(transaction.id);
}

void SimulatedStore::ConfirmPendingPurchase(const std::string& transactionId)
{
    m_Confirmed.insert(transactionId);
    WriteLedgerSoon();
}

void SimulatedStore::WriteLedgerSoon()
{
    if (std::exchange(m_WriteDue, true))
        return;
    // A confirmation that is not written yet is only reported again, and the game knows it by then.
    Tasks::OnMainThread(Guarded(*this, [this] {
        m_WriteDue = false;
        WriteLedger();
    }));
}

SimulatedStore::~SimulatedStore()
{
    if (m_WriteDue)
        WriteLedger();
}

void SimulatedStore::ReadLedger()
{
    if (m_LedgerPath.empty())
        return;
    // Only a regular file within the limit is read: a pipe could keep the start waiting for ever.
    const std::optional<std::string> text = Resources::ReadFile(m_LedgerPath, LEDGER_LIMITS.bytes);
    const std::optional<Json> ledger = text ? Json::TryParse(*text, LEDGER_LIMITS) : std::nullopt;
    if (text && !ledger)
        Log::Error("The simulated store's ledger is unreadable: {}", m_LedgerPath);
    if (!ledger)
        return;
    m_TransactionCount = std::max((*ledger)["transactions"].Int(), 0);
    for (const Json& transaction : (*ledger)["undelivered"].Items())
        m_Undelivered.push_back({transaction["id"].Text(), transaction["product"].Text()});
}

bool SimulatedStore::WriteLedger()
{
    std::erase_if(m_Undelivered, [this](const Transaction& kept) { return m_Confirmed.contains(kept.id); });
    m_Confirmed.clear();
    if (m_LedgerPath.empty())
        return true;
    Json undelivered = Json::NewArray();
    for (const Transaction& transaction : m_Undelivered)
        undelivered.Add(Json::NewObject().Set("id", transaction.id).Set("product", transaction.productId));
    const std::string text =
        Json::NewObject().Set("transactions", m_TransactionCount).Set("undelivered", undelivered).Dump();

    // A new file in the old one's place once it is whole and on the disk, so that a write cut short, by a kill or a
    // full disk, leaves the old one as it was.
    const std::string draft = m_LedgerPath + ".new";
    std::error_code error = WriteDurably(draft, text);
    if (!error)
        std::filesystem::rename(draft, m_LedgerPath, error);
    if (!error)
        return true;
    Log::Error("Cannot write the simulated store's ledger {}: {}", m_LedgerPath, error.message());
    std::filesystem::remove(draft, error);
    return false;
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
