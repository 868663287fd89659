#include "services/store/SimulatedStore.h"

#include "services/store/PurchaseSheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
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

void SimulatedStore::Connect(std::vector<StoreProduct> products, StoreListener& listener)
{
    m_Products = std::move(products);
    m_Listener = &listener;
    Answer([this] {
        if (m_Listener && condition == Condition::Working)
            m_Listener->OnInitialized();
        else if (m_Listener)
            m_Listener->OnInitializeFailed("PurchasingUnavailable");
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
        m_Listener->ProcessPurchase(productId);
}

void SimulatedStore::ApproveDeferred()
{
    Answer([this, approved = std::exchange(m_Deferred, {})] {
        for (const std::string& productId : approved)
            if (m_Listener)
                m_Listener->ProcessPurchase(productId);
    });
}

void SimulatedStore::Restore(std::function<void(bool succeeded)> onDone)
{
    Answer([this, onDone = std::move(onDone)] { onDone(IsReachable()); });
}

} // namespace Lumo
