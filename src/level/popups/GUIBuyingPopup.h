#pragma once

#include "level/popups/GUIChoicePopup.h"

namespace Lumo
{

/// A popup of a level that sells something for coins, with the player's purse on show above it.
class GUIBuyingPopup : public GUIChoicePopup
{
public:
    void OnAnimationInEnd() override;

protected:
    /// True when the coins have been taken. With too few, the popup makes way for the coin shop.
    bool Pay(int price);

private:
    Routine ShowPurse();
};

} // namespace Lumo
