#pragma once

namespace Lumo
{
class Object;
}

namespace Lumo::Board
{

class BoardManager;

/// Adds the object "Board" to a level's scene: background, walls, the balls' container and the scripts that run them.
BoardManager& BuildBoard(Object& scene, Object& camera, Object& shootingPlace);

/// The colliders and the roof bar.
void RegisterBoardTemplates();

} // namespace Lumo::Board
