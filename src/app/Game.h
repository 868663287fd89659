#pragma once

#include <string>

namespace Lumo
{

/// Makes every scene and template of the game known to the engine.
void RegisterContent();

/// Registers the content, opens the log in the profile and asks for the first scene. It needs a `GameSession`. When
/// another game has the profile, the only scene says so, and the only button ends the game.
void StartGame();

/// Keeps the services running, with the settings and logs in that folder, for as long as it lives.
class GameSession
{
public:
    explicit GameSession(const std::string& profileFolder);
    /// Destroys every object, then writes what is still unsaved.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
};

} // namespace Lumo
