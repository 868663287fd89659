/*
 * Starts and ends the game around the engine and its services. `GameSession` prepares the
 * resources, the profile folder and the services; `StartGame` then registers the content and picks
 * the first scene by whether the profile could be had. The session must outlive the running game,
 * since its end takes down both the objects and the services.
 */
#include "app/Game.h"

#include "app/DungeonScene.h"
#include "app/GameCompleteScene.h"
#include "app/GamePlayScene.h"
#include "app/GlobalScene.h"
#include "app/MapScene.h"
#include "app/OpeningScenes.h"
#include "board/BoardLayout.h"
#include "board/balls/BallTemplates.h"
#include "cannon/CannonLayout.h"
#include "combo/ComboLayout.h"
#include "core/SceneNames.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "level/effects/LevelTemplates.h"
#include "level/tutorial/TutorialLayout.h"
#include "services/Services.h"

namespace Lumo
{

void RegisterContent()
{
    Board::RegisterBoardTemplates();
    RegisterBallTemplates();
    Cannon::RegisterCannonTemplates();
    Combo::RegisterComboTemplates();
    RegisterLevelTemplates();
    RegisterMapTemplates();
    RegisterTutorialTemplates();

    Scenes::Register(SceneNames::HOME, BuildHomeScene);
    Scenes::Register(SceneNames::MAP, BuildMapScene);
    Scenes::Register(SceneNames::GAME_PLAY, BuildGamePlayScene);
    Scenes::Register(SceneNames::DUNGEON, BuildDungeonScene);
    Scenes::Register(SceneNames::GLOBAL, BuildGlobalScene);
    Scenes::Register(SceneNames::SPLASH, BuildSplashScene);
    Scenes::Register(SceneNames::STORY, BuildStoryScene);
    Scenes::Register(SceneNames::GAME_COMPLETE, BuildGameCompleteScene);
    Scenes::Register(SceneNames::ALREADY_RUNNING, BuildAlreadyRunningScene);
    RegisterSideMapGrounds();
}

void StartGame()
{
    // Comes before the profile check, because the notice scene is loaded by name as well.
    RegisterContent();
    // Not even the log is opened, which would be turned over beneath the other game.
    if (!Services::HaveProfile())
        return Scenes::Load(SceneNames::ALREADY_RUNNING);
    Log::OpenFile(Application::ProfileFolder() + "/lumo.log");
    Scenes::Load(SceneNames::SPLASH);
}

GameSession::GameSession(const std::string& profileFolder)
{
    Application::MountResources();
    Application::SetProfileFolder(profileFolder);
    Services::Start(profileFolder);
}

GameSession::~GameSession()
{
    // Objects go first, while the services still run, so that one which saves or reports as it is
    // destroyed still can.
    FrameLoop::Shutdown();
    Services::Stop();
}

} // namespace Lumo
