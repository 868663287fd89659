/*
 * Seeds the random numbers, opens the window and runs the game, turning an exception into a logged
 * failure.
 */
#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "services/Services.h"

#include <cstdlib>
#include <random>

// The try block spans the whole function, so errors from creating the window or the session are
// caught too.
int main()
try
{
    Lumo::Random::SeedAll(std::random_device()());
    Lumo::Window window("Lumo");
    const Lumo::GameSession session(Lumo::Application::ProfileFolder());
    Lumo::StartGame();
    window.Run();
    // A game that another one kept from the profile has done nothing.
    return Lumo::Services::HaveProfile() ? EXIT_SUCCESS : EXIT_FAILURE;
}
catch (const std::exception& error)
{
    Lumo::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
