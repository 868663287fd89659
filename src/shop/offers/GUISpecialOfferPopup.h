#pragma once

#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

struct IAPPack_Data;
struct IAPScript;

/// A targeted offer.
/// TODO: its purchase and its layout are not built yet, and the overlay does not lend it.
class GUISpecialOfferPopup : public GUIBasePopup
{
public:
    void Configure(const IAPScript& /*script*/, const IAPPack_Data& /*pack*/, Callback /*onAnimationOutEnd*/) {}
};

} // namespace Lumo
