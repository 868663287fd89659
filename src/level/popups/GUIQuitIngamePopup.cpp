/*
 * Keeps the callback for the player's answer and fills in the chapter number and the switches.
 */
#include "level/popups/GUIQuitIngamePopup.h"

#include "core/DataManager.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace Lumo
{

void GUIQuitIngamePopup::Configure(std::function<void(State)> onAnswer)
{
    m_OnAnswer = std::move(onAnswer);
    levelText->SetText(fmt::format("Chapter {}", DataManager::SelectedLevel()));
    switches.Show();
}

} // namespace Lumo
