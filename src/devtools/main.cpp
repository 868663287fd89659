#include "app/Game.h"
#include "core/SceneNames.h"
#include "devtools/DevScenes.h"
#include "devtools/levels/LevelCommands.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "services/Services.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Lumo
{
namespace
{

void RunScenes()
{
    Window window("Lumo workshop");
    const GameSession session(Application::ProfileFolder());
    RegisterContent();
    DevScenes::Register();
    Scenes::Load(Services::HaveProfile() ? DevScenes::MENU : SceneNames::ALREADY_RUNNING);
    window.Run();
}

} // namespace
} // namespace Lumo

/// With no arguments, opens the developer scenes on the player's own profile. With some, runs a level command.
int main(int argc, char** argv)
try
{
    Lumo::Application::MountResources();
    if (argc > 1)
        fmt::print("{}\n", Lumo::LevelCommands::Run(std::vector<std::string>(argv + 1, argv + argc)));
    else
        Lumo::RunScenes();
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "lumo-dev: {}\n", error.what());
    return EXIT_FAILURE;
}
