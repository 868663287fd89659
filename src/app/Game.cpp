#include "app/Game.h"

#include "board/BoardLayout.h"
#include "board/balls/BallTemplates.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "services/Services.h"

namespace Lumo
{

void RegisterContent()
{
    Board::RegisterBoardTemplates();
    RegisterBallTemplates();
}

GameSession::GameSession(const std::string& profileFolder)
{
    Application::MountResources();
    Application::SetProfileFolder(profileFolder);
    Services::Start(profileFolder);
}

GameSession::~GameSession()
{
    FrameLoop::Shutdown();
    Services::Stop();
}

} // namespace Lumo
