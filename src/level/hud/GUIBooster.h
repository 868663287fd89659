#pragma once

#include "core/BaseBehaviour.h"
#include "level/hud/BoosterState.h"

namespace Lumo
{

class Image;
class Label;

/// One button of the booster bar, with its stock or its "free" banner.
class GUIBooster : public BaseBehaviour
{
public:
    Ref<Image> boosterImage;
    Ref<Label> boosterAmountText;
    Ref<Object> amountGroup;
    Ref<Object> freeBannerGroup;

    bool CanUse() const { return m_CanUse; }
    BoosterState State() const { return m_State; }
    bool IsFreeUsage() const { return m_IsFreeUsage; }

    void UpdateAmount(int boosterAmount);
    void UpdateState(BoosterState newState);
    void HandleEndTurn();
    void ConfigureFreeUsage(bool isFree);
    // These leave the state as it is.
    void Enable() { SetUsable(true); }
    void Disable() { SetUsable(false); }

private:
    void SetUsable(bool usable);

    BoosterState m_State = BoosterState::NORMAL;
    bool m_CanUse = true;
    bool m_IsFreeUsage = false;
};

} // namespace Lumo
