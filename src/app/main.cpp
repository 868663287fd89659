#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

#include <cstdlib>
#include <random>

int main()
try
{
    Lumo::Random::SeedAll(std::random_device()());
    Lumo::Window window("Lumo");
    const Lumo::GameSession session(Lumo::Application::ProfileFolder());
    Lumo::StartGame();
    window.Run();
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    Lumo::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
