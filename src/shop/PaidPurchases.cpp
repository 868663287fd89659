/*
 * Keeps one saved record for each transaction and moves it from Owed to Given, or to Settled when
 * its goods can never be given. Pay writes the record, Secure forces it to disk and confirms it to
 * the store, and Give closes the debt around the delivery; saving and giving do not wait for each
 * other. What is on disk, reported or closed in this run is tracked in sets in memory, by which
 * Processing and ForgetOld decide. Reading first converts the older single list.
 */
#include "shop/PaidPurchases.h"

#include "config/RemoteConfigManager.h"
#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "engine/resources/Json.h"
#include "services/Services.h"
#include "services/settings/SettingsStore.h"
#include "shop/PurchaseTotals.h"

#include <algorithm>

namespace Lumo
{
namespace
{

/// A store reports a transaction again only if the game ended before it could confirm it, so a few are plenty.
constexpr std::size_t CLOSED_KEPT = 20;

using PlayerPrefConsts::SAVE_PAID_PURCHASE;

std::string KeyOf(std::string_view transactionId)
{
    return std::string(SAVE_PAID_PURCHASE) + std::string(transactionId);
}

} // namespace

// Each purchase has a key of its own, so that each move costs the same however many are owed.
template <class Visit>
void PaidPurchases::ForEach(Visit visit)
{
    MoveOnFromOneList();
    const SettingValues& all = Services::Settings().All();
    const std::string_view prefix = SAVE_PAID_PURCHASE;
    // Collected before any visit, so that a visitor may change the settings without disturbing the
    // walk. The keys are sorted, so those with the prefix stand together.
    std::vector<std::pair<std::string, Entry>> found;
    for (auto saved = all.lower_bound(prefix); saved != all.end() && saved->first.starts_with(prefix); ++saved)
    {
        std::string transactionId = saved->first.substr(prefix.size());
        const std::string* text = std::get_if<std::string>(&saved->second);
        if (auto entry = Read(transactionId, text ? *text : std::string()))
            found.emplace_back(std::move(transactionId), std::move(*entry));
    }
    // Keys sort by transaction id, so the order of payment has to be restored from the paid
    // number.
    std::ranges::stable_sort(found, {}, [](const auto& item) { return item.second.paid; });
    for (const auto& [transactionId, entry] : found)
        visit(transactionId, entry);
}

// Empty both when there is no record and when it cannot be read, so Pay treats an unreadable one
// as new and writes over it.
std::optional<PaidPurchases::Entry> PaidPurchases::Find(std::string_view transactionId)
{
    MoveOnFromOneList();
    const std::string key = KeyOf(transactionId);
    return PlayerPrefUtils::HasKey(key) ? Read(transactionId, PlayerPrefUtils::GetString(key)) : std::nullopt;
}

std::optional<PaidPurchases::Entry> PaidPurchases::Read(std::string_view transactionId, const std::string& text)
{
    const std::optional<Json> saved = Json::TryParse(text);
    if (!saved || !saved->IsObject() || !(*saved)["product"].IsText())
    {
        Logger::e("The saved purchase {} is unreadable: {}", transactionId, text);
        return std::nullopt;
    }
    // Not granted is Owed whatever else is saved; granted and settled is Settled; granted alone is
    // Given.
    const Stage stage = !(*saved)["granted"].Bool()  ? Stage::Owed
                        : (*saved)["settled"].Bool() ? Stage::Settled
                                                     : Stage::Given;
    return Entry{(*saved)["product"].Text(), stage, (*saved)["paid"].Double(), (*saved)["goods"]};
}

void PaidPurchases::Write(std::string_view transactionId, const Entry& entry)
{
    Json saved = Json::NewObject()
                     .Set("product", entry.productId)
                     .Set("paid", entry.paid)
                     .Set("granted", entry.stage != Stage::Owed);
    if (entry.stage == Stage::Settled)
        saved.Set("settled", true);
    if (!entry.goods.IsNull())
        saved.Set("goods", entry.goods);
    PlayerPrefUtils::SetString(KeyOf(transactionId), saved.Dump());
    // An ordinary save. Only the full flush in Secure lets the store be told.
    PlayerPrefUtils::Save();
}

void PaidPurchases::MoveOnFromOneList()
{
    const std::string text = PlayerPrefUtils::GetString(PlayerPrefConsts::SAVE_PAID_PURCHASES);
    if (text.empty())
        return;
    // Removed before the entries are written, so the conversion runs once, and an unreadable list
    // is logged once.
    PlayerPrefUtils::DeleteKey(PlayerPrefConsts::SAVE_PAID_PURCHASES);
    const std::optional<Json> saved = Json::TryParse(text);
    if (!saved || !saved->IsArray())
        return Logger::e("The saved paid purchases are unreadable: {}", text);
    // Before any of this run, in the order that they were paid for.
    const std::vector<Json> purchases = saved->Items();
    // Three purchases get the paid numbers -3, -2 and -1, below the 1 that Pay gives at the
    // earliest. Entries without a transaction id, or with a record of their own, are skipped.
    for (std::size_t order = 0; order < purchases.size(); ++order)
        if (const std::string transactionId = purchases[order]["transaction"].Text();
            !transactionId.empty() && !PlayerPrefUtils::HasKey(KeyOf(transactionId)))
            Write(transactionId,
                  {purchases[order]["product"].Text(), purchases[order]["granted"].Bool() ? Stage::Given : Stage::Owed,
                   double(order) - double(purchases.size())});
}

bool PaidPurchases::Pay(const std::string& transactionId, const std::string& productId, const Json& goods)
{
    // Noted even for a known transaction, so that ForgetOld keeps the record of what the store
    // still reports.
    m_Reported.insert(transactionId);
    if (Knows(transactionId))
    {
        // Its record may have been written with ordinary durability by a run that died before confirming it.
        if (!m_Saved.contains(transactionId))
            m_Unsaved.insert(transactionId);
        return false;
    }
    // Negative means not worked out yet. Numbering goes on from the highest saved one: after 7
    // comes 8, and with only converted records, or none, it starts at 1.
    if (m_NextPayment < 0)
    {
        m_NextPayment = 0;
        ForEach(
            [this](const std::string&, const Entry& entry) { m_NextPayment = std::max(m_NextPayment, entry.paid); });
    }
    Write(transactionId, {productId, Stage::Owed, ++m_NextPayment, goods});
    m_Unsaved.insert(transactionId);
    // Reached only by a new transaction, so a repeated report does not raise the total twice.
    PurchaseTotals totals = PurchaseTotals::Load();
    totals.Add(RemoteConfigManager::Instance().GetProductPrice(productId));
    totals.Save();
    return true;
}

// m_Saved lives in memory, so after a restart even a known purchase is Pending until Secure has
// run.
PurchaseProcessing PaidPurchases::Processing(const std::string& transactionId) const
{
    return m_Saved.contains(transactionId) && Knows(transactionId) ? PurchaseProcessing::Complete
                                                                   : PurchaseProcessing::Pending;
}

// True for closed purchases too, which is how a late repeat is recognized.
bool PaidPurchases::Knows(std::string_view transactionId) const
{
    return Find(transactionId).has_value();
}

bool PaidPurchases::Owes(std::string_view transactionId) const
{
    const auto entry = Find(transactionId);
    return entry && entry->stage == Stage::Owed;
}

std::vector<PaidPurchases::Purchase> PaidPurchases::Owed() const
{
    std::vector<Purchase> owed;
    ForEach([&owed](const std::string& transactionId, const Entry& entry) {
        if (entry.stage == Stage::Owed)
            owed.push_back({transactionId, entry.productId});
    });
    return owed;
}

bool PaidPurchases::Secure(Store& store)
{
    if (m_Unsaved.empty())
        return true;
    // On failure m_Unsaved stays as it is, and the next call tries the same transactions again.
    if (!Services::Settings().Flush(Durability::Full))
        return false;
    // The set is emptied before the store is called, so a transaction added during the loop waits
    // for the next flush.
    for (const std::string& transactionId : std::exchange(m_Unsaved, {}))
    {
        m_Saved.insert(transactionId);
        store.ConfirmPendingPurchase(transactionId);
    }
    return true;
}

// True when this call closed the debt, with goods or without; false when nothing was owed or it
// still is.
bool PaidPurchases::Give(const std::string& transactionId, const std::function<Outcome(const Json& goods)>& give)
{
    std::optional<Entry> entry = Find(transactionId);
    if (!entry || entry->stage != Stage::Owed)
        return false;
    // Given before the goods, so that nothing that they set off can give them again.
    entry->stage = Stage::Given;
    Write(transactionId, *entry);
    // Keeps ForgetOld from deleting the record during this run.
    m_ClosedNow.insert(transactionId);
    const Outcome outcome = give(entry->goods);
    if (outcome == Outcome::Given)
        return true;
    // The paid number is unchanged, so a purchase that is owed again keeps its place in the order.
    entry->stage = outcome == Outcome::Never ? Stage::Settled : Stage::Owed;
    Write(transactionId, *entry);
    if (outcome == Outcome::NotYet)
    {
        m_ClosedNow.erase(transactionId);
        Logger::d("Purchase {} of {} is kept until its goods can be given", transactionId, entry->productId);
        return false;
    }
    Logger::e("Purchase {} of {} can never be given, and is settled with nothing", transactionId, entry->productId);
    return true;
}

// Owed purchases are never dropped, nor those closed or reported in this run.
void PaidPurchases::ForgetOld()
{
    std::vector<std::string> closed;
    ForEach([&](const std::string& transactionId, const Entry& entry) {
        if (entry.stage != Stage::Owed && !m_ClosedNow.contains(transactionId) && !m_Reported.contains(transactionId))
            closed.push_back(transactionId);
    });
    // The list runs from the oldest payment: with 23 closed, the first 3 go and 20 stay. Adding on
    // the left avoids the unsigned wrap that size minus 20 would give for a short list.
    for (std::size_t forgotten = 0; forgotten + CLOSED_KEPT < closed.size(); ++forgotten)
        PlayerPrefUtils::DeleteKey(KeyOf(closed[forgotten]));
    PlayerPrefUtils::Save();
}

} // namespace Lumo
