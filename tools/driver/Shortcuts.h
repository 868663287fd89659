#pragma once

#include "core/LevelMode.h"

#include <string>

namespace Lumo
{

class Driver;

/// Ways into the game that no player has. Each lets the start-up finish first, and ends once the scene is loaded.
namespace Shortcuts
{

void OpenScene(Driver& driver, const std::string& name);
void OpenLevel(Driver& driver, int number, LevelMode mode = LevelMode::NORMAL, const std::string& filePrefix = {});

} // namespace Shortcuts
} // namespace Lumo
