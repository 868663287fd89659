#include "map/ScenePopups.h"

#include "core/Const.h"
#include "core/DataManager.h"
#include "core/Utils.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiInput.h"

namespace Lumo
{

bool IsFreeOfPopups()
{
    // The curtain takes the scene's popups away as it starts to close.
    const ScreenManager* popups =
        GlobalUIManager::InstanceExists() ? GlobalUIManager::Instance().PopupManager() : nullptr;
    return popups && popups->ScreenQueueCount() == 0 && popups->IsScreenAvailable(Const::POPUP_LEVEL_SELECT);
}

bool WasBackPressedOnScene()
{
    return Input::WasPressed(Key::Back) && !UiInput::WasBackHandled() && IsFreeOfPopups() &&
           !GlobalUIManager::Instance().IsInTransition();
}

void OpenLevelSelect(int level, LevelMode mode, PopupAction action)
{
    if (mode == LevelMode::NORMAL && !DataManager::GetTargetDataByLevel(level))
        return;
    DataManager::SetSelectedLevel(level);
    DataManager::SelectedLevelMode = mode;
    ScenePopups().AddPopup(Const::POPUP_LEVEL_SELECT, action);
}

void OpenNextChapter()
{
    OpenLevelSelect(Utils::SaturatingAdd(DataManager::GetHighestLevel(), 1), LevelMode::NORMAL);
}

} // namespace Lumo
