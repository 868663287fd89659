#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

/// Folds a card of a list away, and out again.
class GUIShopPopup_ItemScaler : public BaseBehaviour
{
public:
    enum class HeightConfigure
    {
        NORMAL,
        WITH_HEADER,
        HIDED
    };

    float normalHeight = 0;
    float heightWithHeader = 0;

    void ConfigureHeight(HeightConfigure height);
    /// Smoothly, with a fade.
    void ScaleYTo(float factor);
    /// In steps.
    Routine DoScaleYTo(float factor);

private:
    void SetFold(float scaleY);

    float m_CurrentHeight = 0;
};

} // namespace Lumo
