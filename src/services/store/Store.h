#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

enum class ProductKind
{
    Consumable,
    NonConsumable
};

struct StoreProduct
{
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    /// In whole units of money. A store with a price list of its own goes by that.
    int listPrice = 0;
    /// What the store lists it as, on its purchase sheet. Empty: one made of the id.
    std::string title;
};

/// The game's word on a purchase that the store has reported.
enum class PurchaseProcessing
{
    /// The game has it in its keeping, on disk: the store may forget it.
    Complete,
    /// Not yet: the store keeps it, and reports it again after the next `Connect`, until `ConfirmPendingPurchase`.
    Pending
};

/// Receives a store's reports: on the main thread, and never inside the call that asked for them.
class StoreListener
{
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    /// With `Complete`, the store counts the purchase as delivered. Until then, and if the game ends before it
    /// answers, the store reports the same transaction again after the next `Connect`.
    virtual PurchaseProcessing ProcessPurchase(const std::string& productId, const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, std::string_view reason) = 0;
    /// The purchase waits for someone's approval, and may complete at any later time.
    virtual void OnDeferred(const std::string& productId) = 0;

protected:
    ~StoreListener() = default;
};

/// A place that sells the game's products for money.
class Store
{
public:
    virtual ~Store() = default;

    /// Offers the products. The listener hears every report until `Disconnect`.
    virtual void Connect(std::vector<StoreProduct> products, StoreListener& listener) = 0;
    virtual void Disconnect() = 0;

    /// The price as the player should read it; none for a product that cannot be bought.
    virtual std::optional<std::string> PriceText(std::string_view productId) const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    /// A purchase that the game answered as pending is now in its keeping: the store forgets it.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;

    /// Whether earlier purchases come back only when the player asks for them.
    virtual bool CanRestore() const = 0;
    virtual void Restore(std::function<void(bool succeeded)> onDone) = 0;
};

} // namespace Lumo
