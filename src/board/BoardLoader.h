#pragma once

#include "board/rules/LevelData.h"
#include "core/BaseBehaviour.h"

#include <optional>

namespace Lumo::Board
{

/// Loads the selected level, in the variant of the player's segment, and holds it for the scene.
class BoardLoader : public BaseBehaviour
{
public:
    std::optional<LevelData> levelData;

    /// Leaves `levelData` empty, and logs why, when there is no such level.
    void LoadLevel();
};

} // namespace Lumo::Board
