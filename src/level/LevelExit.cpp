/*
 * Leaves a level by noting the next action, covering the screen and loading the map for the
 * level's mode: the main map for normal and daily quest levels, the dungeon for the others.
 */
#include "level/LevelExit.h"

#include "core/DataManager.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/SceneNames.h"
#include "core/SoundManager.h"
#include "engine/scene/Scenes.h"
#include "ui/overlay/GlobalUIManager.h"

namespace Lumo::LevelExit
{

namespace
{

void Leave(DataManager::Action nextAction)
{
    DataManager::nextAction = nextAction;
    GlobalUIManager::Instance().ShowTransitionScreen([] {
        const LevelMode mode = DataManager::SelectedLevelMode;
        const bool fromMainMap = mode == LevelMode::NORMAL || mode == LevelMode::DAILY_QUEST;
        SoundManager::Instance().PlayHomeMusic();
        Scenes::Load(fromMainMap ? SceneNames::MAP : SceneNames::DUNGEON);
    });
}

} // namespace

void BackToMap()
{
    Leave(DataManager::Action::NORMAL);
}

void GoToNextLevel()
{
    // From level 7 this stores 8, and saves it before the change of scene begins.
    PlayerPrefUtils::SetInt(PlayerPrefConsts::PREFS_CURRENT_LEVEL, DataManager::SelectedLevel() + 1);
    PlayerPrefUtils::Save();
    Leave(DataManager::Action::NEXT);
}

} // namespace Lumo::LevelExit
