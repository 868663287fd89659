/*
 * Draws one booster button and tracks its state apart from whether it can be used, which Enable
 * and Disable change alone.
 */
#include "level/hud/GUIBooster.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Lumo
{

void GUIBooster::UpdateAmount(int boosterAmount)
{
    // With none left, the button shows a plus sign instead of 0.
    boosterAmountText->SetText(boosterAmount > 0 ? std::to_string(boosterAmount) : "+");
}

void GUIBooster::UpdateState(BoosterState newState)
{
    m_State = newState;
    SetUsable(m_State == BoosterState::NORMAL);
}

void GUIBooster::HandleEndTurn()
{
    // Setting even an unchanged state refreshes usability, so a NORMAL button greyed by Disable
    // becomes usable again here.
    UpdateState(m_State == BoosterState::USING ? BoosterState::NORMAL : m_State);
}

void GUIBooster::ConfigureFreeUsage(bool isFree)
{
    m_IsFreeUsage = isFree;
    amountGroup->SetActive(!isFree);
    freeBannerGroup->SetActive(isFree);
}

void GUIBooster::SetUsable(bool usable)
{
    constexpr Color GREYED{0.5f, 0.5f, 0.5f, 1};
    m_CanUse = usable;
    boosterImage->SetColor(usable ? WHITE : GREYED);
}

} // namespace Lumo
