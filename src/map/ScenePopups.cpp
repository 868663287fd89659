/*
 * Tells whether the scene may react to input and opens the level popup. The checks build on each
 * other: IsLeavingScene also covers a missing popup manager, so it has to come before any use of
 * ScenePopups().
 */
#include "map/ScenePopups.h"

#include "core/Const.h"
#include "core/DataManager.h"
#include "core/Utils.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiInput.h"

namespace Lumo
{

bool IsLeavingScene()
{
    const ScreenManager* popups =
        GlobalUIManager::InstanceExists() ? GlobalUIManager::Instance().PopupManager() : nullptr;
    return !popups || !popups->IsScreenAvailable(Const::POPUP_LEVEL_SELECT);
}

bool IsFreeOfPopups()
{
    return !IsLeavingScene() && ScenePopups().ScreenQueueCount() == 0;
}

bool WasBackPressedOnScene()
{
    return Input::WasPressed(Key::Back) && !UiInput::WasBackHandled() && IsFreeOfPopups() &&
           !GlobalUIManager::Instance().IsInTransition();
}

void OpenLevelSelect(int level, LevelMode mode, PopupAction action)
{
    if (IsLeavingScene() || (mode == LevelMode::NORMAL && !DataManager::GetTargetDataByLevel(level)))
        return;
    if (ScenePopups().Current() == &ScenePopups().GetScreenByName(Const::POPUP_LEVEL_SELECT))
        return;
    DataManager::SetSelectedLevel(level);
    DataManager::SelectedLevelMode = mode;
    ScenePopups().AddPopup(Const::POPUP_LEVEL_SELECT, action);
}

void OpenNextChapter()
{
    // At the largest int the sum stays put instead of overflowing. After level 12 this asks for
    // 13, and nothing opens if 13 has no target data.
    OpenLevelSelect(Utils::SaturatingAdd(DataManager::GetHighestLevel(), 1), LevelMode::NORMAL);
}

} // namespace Lumo
