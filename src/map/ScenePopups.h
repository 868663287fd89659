#pragma once

#include "core/LevelMode.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo
{

/// The popups of a scene that is known to have some, as both kinds of map do.
inline ScreenManager& ScenePopups()
{
    return *GlobalUIManager::Instance().PopupManager();
}

/// The curtain has started to close, and has taken the scene's popups away.
bool IsLeavingScene();
/// No popup is open or waiting, and the scene is not being left.
bool IsFreeOfPopups();
/// The back key is meant for the scene itself: no popup has taken it, and no curtain hides the scene.
bool WasBackPressedOnScene();

/// Selects the level and queues "Popup_LevelSelect". A main-map level that does not exist opens nothing,
/// and a level that the popup is showing already stays selected.
void OpenLevelSelect(int level, LevelMode mode, PopupAction action = PopupAction::NORMAL);
/// The same for the first main-map level that has not been won.
void OpenNextChapter();

} // namespace Lumo
