#pragma once

#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

/// The coin shop.
/// TODO: its deals and its layout are not built yet, and the overlay does not lend it.
class GUIShopPopup : public GUIBasePopup
{
public:
    /// `completed` is for after a purchase, a failed one, and the shop's closing.
    void Configure(Callback /*completed*/) {}
};

} // namespace Lumo
