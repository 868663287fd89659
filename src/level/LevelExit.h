#pragma once

/// The ways from a level, or from its end scene, to the map that it belongs to.
namespace Lumo::LevelExit
{

void BackToMap();
/// The map then offers the following level.
void GoToNextLevel();

} // namespace Lumo::LevelExit
