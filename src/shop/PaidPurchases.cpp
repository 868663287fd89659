#include "shop/PaidPurchases.h"

#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "engine/resources/Json.h"

#include <algorithm>

namespace Lumo
{
namespace
{

/// A store reports a transaction again only if the game ended while it was being delivered, so a few are plenty.
constexpr int GRANTED_KEPT = 20;

} // namespace

PaidPurchases PaidPurchases::Load()
{
    PaidPurchases paid;
    const std::string text = PlayerPrefUtils::GetString(PlayerPrefConsts::SAVE_PAID_PURCHASES);
    if (text.empty())
        return paid;
    const std::optional<Json> saved = Json::TryParse(text);
    if (!saved || !saved->IsArray())
    {
        Logger::e("The saved paid purchases are unreadable: {}", text);
        return paid;
    }
    for (const Json& purchase : saved->Items())
        paid.m_Purchases.push_back(
            {purchase["transaction"].Text(), purchase["product"].Text(), purchase["granted"].Bool()});
    return paid;
}

void PaidPurchases::Save() const
{
    Json saved = Json::NewArray();
    for (const Purchase& purchase : m_Purchases)
        saved.Add(Json::NewObject()
                      .Set("transaction", purchase.transactionId)
                      .Set("product", purchase.productId)
                      .Set("granted", purchase.granted));
    PlayerPrefUtils::SetString(PlayerPrefConsts::SAVE_PAID_PURCHASES, saved.Dump());
    PlayerPrefUtils::Save();
}

bool PaidPurchases::Knows(std::string_view transactionId) const
{
    return std::ranges::count(m_Purchases, transactionId, &Purchase::transactionId) > 0;
}

bool PaidPurchases::Owes(std::string_view transactionId) const
{
    return std::ranges::any_of(m_Purchases, [&](const Purchase& purchase) {
        return purchase.transactionId == transactionId && !purchase.granted;
    });
}

void PaidPurchases::Add(std::string transactionId, std::string productId)
{
    m_Purchases.push_back({std::move(transactionId), std::move(productId)});
}

void PaidPurchases::MarkGranted(std::string_view transactionId)
{
    for (Purchase& purchase : m_Purchases)
        purchase.granted = purchase.granted || purchase.transactionId == transactionId;
    // They are in the order that they were paid for.
    auto excess = std::ranges::count(m_Purchases, true, &Purchase::granted) - GRANTED_KEPT;
    std::erase_if(m_Purchases, [&excess](const Purchase& purchase) { return purchase.granted && excess-- > 0; });
}

std::vector<PaidPurchases::Purchase> PaidPurchases::Ungranted() const
{
    std::vector<Purchase> ungranted;
    std::ranges::copy_if(m_Purchases, std::back_inserter(ungranted), [](const Purchase& p) { return !p.granted; });
    return ungranted;
}

} // namespace Lumo
