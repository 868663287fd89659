#pragma once

namespace Lumo
{

/// The ways from a level, or from its end scene, to the map that it belongs to.
namespace LevelExit
{

void BackToMap();
/// The map then offers the following level.
void GoToNextLevel();

} // namespace LevelExit

} // namespace Lumo
