#pragma once

#include <span>
#include <string>
#include <string_view>

/// The developer program's commands that import, inspect and edit level files.
namespace Lumo::LevelCommands
{

/// Runs the command named by the first word, and gives its report. Throws with the reason if it fails, and has then
/// written nothing.
std::string Run(std::span<const std::string> words);

} // namespace Lumo::LevelCommands
