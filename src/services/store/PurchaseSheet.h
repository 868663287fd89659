#pragma once

#include "services/simulation/SystemScreen.h"

#include <functional>
#include <string>

namespace Lumo
{

/// The simulated store's question, which slides up from the bottom of the screen.
class PurchaseSheet : public SystemScreen
{
public:
    using Decision = std::function<void(bool accepted)>;

    static void Open(std::string title, std::string price, Decision onDecided);

    explicit PurchaseSheet(Decision onDecided) : m_OnDecided(std::move(onDecided)) {}
    void OnCancel() override { Decide(false); }

private:
    void Decide(bool accepted);

    Decision m_OnDecided;
};

} // namespace Lumo
