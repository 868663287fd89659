#pragma once

#include "config/OutOfMoveRMConfigures.h"
#include "level/popups/GUIBuyingPopup.h"

namespace Lumo
{

class Label;

/// The last chance before a loss, for coins or for a video. The price rises with each time that it is taken.
class GUIContinuePopup : public GUIBuyingPopup
{
public:
    Ref<Object> adsButton;
    Ref<Label> coinAmountText;

    void OnShow() override;

protected:
    /// The number of such offers taken earlier in this level.
    int m_ShownTime = 0;
    OOMTurnConfig m_Turn;
};

} // namespace Lumo
