#pragma once

#include "services/simulation/Simulation.h"
#include "services/store/Store.h"

namespace Lumo
{

/// A store that charges nothing: each purchase is a sheet with Buy and Cancel.
class SimulatedStore final : public Store, public Simulation
{
public:
    /// Buy leaves a purchase waiting for someone's approval, which comes only with `ApproveDeferred`.
    bool defersPurchases = false;
    bool restoresOnRequest = false;

    void Connect(std::vector<StoreProduct> products, StoreListener& listener) override;
    void Disconnect() override { m_Listener = nullptr; }
    std::optional<std::string> PriceText(std::string_view productId) const override;
    void Purchase(const std::string& productId) override;
    bool CanRestore() const override { return restoresOnRequest; }
    void Restore(std::function<void(bool succeeded)> onDone) override;

    /// Every purchase that waits is approved, and reported completed in a later frame.
    void ApproveDeferred();

private:
    void OpenSheet(const std::string& productId);
    void Report(const std::string& productId, bool accepted);

    std::vector<StoreProduct> m_Products;
    std::vector<std::string> m_Deferred;
    StoreListener* m_Listener = nullptr;
};

} // namespace Lumo
