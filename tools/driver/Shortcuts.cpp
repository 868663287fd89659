/*
 * Brings the game straight to a scene or a level. Both ways lead through ChangeScene, which waits
 * for the start-up to finish, covers the screen, and prepares and loads behind the cover.
 * OpenLevel then also waits for the board, as an active scene does not prove that its level was
 * loaded.
 */
#include "driver/Shortcuts.h"

#include "board/BoardManager.h"
#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "level/GameManager.h"
#include "map/home/HomeManager.h"
#include "ui/overlay/GlobalUIManager.h"

#include <fmt/core.h>

namespace Lumo::Shortcuts
{
namespace
{

void FinishStartUp(Driver& driver)
{
    driver.Until("the start-up", [] {
        const auto* home = Scenes::Find<HomeManager>();
        // Without a HomeManager there is nothing to wait for, but one that exists must be ready.
        return GlobalUIManager::InstanceExists() && (!home || home->IsReady()) && Sight::IsSettled();
    });
}

/// Behind the curtain, as the game does it: that is where the old scene's popups end.
void ChangeScene(Driver& driver, const std::string& name, const Callback& prepare)
{
    FinishStartUp(driver);
    // Shared, because the callback keeps its own copy and may still be held after a failed wait
    // has left this function.
    const auto covered = std::make_shared<bool>(false);
    GlobalUIManager::Instance().ShowTransitionScreen([=] {
        Invoke(prepare);
        Scenes::Load(name);
        *covered = true;
    });
    // `covered` is needed as well, since nothing is loading yet before the callback has run.
    driver.Until("the curtain", [&] { return *covered && !Scenes::IsLoading(); });
    if (Scenes::ActiveName() == name)
        return;
    // Uncovers the screen before throwing, so that later commands do not find it hidden.
    GlobalUIManager::Instance().HideTransitionScreen();
    throw DriverError(fmt::format("There is no scene \"{}\"", name));
}

} // namespace

void OpenScene(Driver& driver, const std::string& name)
{
    ChangeScene(driver, name, {});
}

void OpenLevel(Driver& driver, int number, LevelMode mode, const std::string& filePrefix)
{
    ChangeScene(driver, SceneNames::GAME_PLAY, [=] {
        // Runs before the scene is loaded, so the level choice is in place by then.
        if (GameManager::s_Instance)
            GameManager::s_Instance->Reset();
        DataManager::SetSelectedLevel(number);
        DataManager::SelectedLevelMode = mode;
        DataManager::SelectedLevelFilePrefix = filePrefix;
        DataManager::nextAction = DataManager::Action::NORMAL;
    });
    // Looked up anew at each use, because the manager may be absent or change between frames.
    const auto board = [] { return GameManager::s_Instance ? GameManager::s_Instance->board.Get() : nullptr; };
    // A missing board ends the wait at once and is reported below; one that exists gets a second
    // to initialise.
    driver.Until("the board", [&] { return !board() || board()->HasInitialized(); }, 1);
    if (!board() || !board()->Level())
        throw DriverError(fmt::format("Level {} cannot be loaded", number));
}

} // namespace Lumo::Shortcuts
