#pragma once

#include "services/simulation/Simulation.h"
#include "services/store/Store.h"

namespace Lumo
{

/// A store that charges nothing: each purchase is a sheet with Buy and Cancel.
class SimulatedStore final : public Store, public Simulation
{
public:
    /// Buy leaves a purchase waiting for an approval that never comes.
    bool defersPurchases = false;
    bool restoresOnRequest = false;

    void Connect(std::vector<StoreProduct> products, StoreListener& listener) override;
    void Disconnect() override { m_Listener = nullptr; }
    std::optional<std::string> PriceText(std::string_view productId) const override;
    void Purchase(const std::string& productId) override;
    bool CanRestore() const override { return restoresOnRequest; }
    void Restore(std::function<void(bool succeeded)> onDone) override;

private:
    void OpenSheet(const std::string& productId);
    void Report(const std::string& productId, bool accepted) const;

    std::vector<StoreProduct> m_Products;
    StoreListener* m_Listener = nullptr;
};

} // namespace Lumo
