/*
 * Keeps the row of booster buttons in step with the level, the inventory and the running game.
 * Buttons are found by position: button i belongs to entry i of BOOSTERS and to flag i of the
 * level, so all three must keep one order. A press that the button allows is only passed on to the
 * GameManager; UseBooster here redraws stock and state and takes nothing from the inventory.
 */
#include "level/hud/GUIBoosterBar.h"

#include "board/rules/LevelData.h"
#include "level/GameManager.h"
#include "level/hud/GUIBooster.h"

namespace Lumo
{

void GUIBoosterBar::Configure(const LevelData& level)
{
    for (std::size_t i = 0; i < BOOSTERS.size(); ++i)
    {
        // Only a flag of exactly 1 shows a button, which is the same test that decides below
        // whether the bar appears.
        buttons[i]->Owner().SetActive(level.activeBoosterArray[i] == 1);
        buttons[i]->ConfigureFreeUsage(false);
        UseBooster(BOOSTERS[i], BoosterState::NORMAL);
    }
    container->SetActive(std::ranges::count(level.activeBoosterArray, 1) > 0);
}

void GUIBoosterBar::HandleEndTurn()
{
    for (GUIBooster* button : buttons)
        button->HandleEndTurn();
}

void GUIBoosterBar::RefreshAmounts()
{
    for (std::size_t i = 0; i < BOOSTERS.size(); ++i)
        buttons[i]->UpdateAmount(Inventory::Instance().GetAmount(BOOSTERS[i]));
}

void GUIBoosterBar::Press(InventoryItemType type)
{
    if (GetGUIBoosterByType(type).CanUse())
        GameManager::s_Instance->UseBooster(type);
}

void GUIBoosterBar::UseBooster(InventoryItemType type, BoosterState state)
{
    GUIBooster& button = GetGUIBoosterByType(type);
    button.UpdateAmount(Inventory::Instance().GetAmount(type));
    button.UpdateState(state);
}

bool GUIBoosterBar::IsFreeUsage(InventoryItemType type) const
{
    return GetGUIBoosterByType(type).IsFreeUsage();
}

void GUIBoosterBar::ConfigureFreeUsageBooster(InventoryItemType type, bool isFree)
{
    GetGUIBoosterByType(type).ConfigureFreeUsage(isFree);
}

GUIBooster& GUIBoosterBar::GetGUIBoosterByType(InventoryItemType type) const
{
    const auto found = std::ranges::find(BOOSTERS, type);
    // Rainbow is third in BOOSTERS, so it gives buttons[2]; Coin is not in the list and gives
    // buttons[0].
    return *buttons[found == BOOSTERS.end() ? 0 : found - BOOSTERS.begin()];
}

Object& GUIBoosterBar::GetGUIBoosterTransByType(InventoryItemType type) const
{
    return GetGUIBoosterByType(type).Owner();
}

} // namespace Lumo
