#pragma once

#include "board/rules/LevelData.h"
#include "core/LevelMode.h"

#include <optional>
#include <string>
#include <string_view>

namespace Lumo::Utils
{

/// "Data/Levels/level_7". An extension above 0 names a segment's variant; the prefix starts a side map's file names.
std::string GetResourceLevelPath(int levelIndex, int levelExtension = -1, LevelMode levelMode = LevelMode::NORMAL,
                                 std::string_view levelModePrefix = {});
std::string GetResourceLevelPathByName(std::string_view fileName);
LevelMode GetLevelModeByLevelName(std::string_view fileName);

/// Only the target of a level of the main map, on a board of no size.
std::optional<LevelData> LoadLevelDataById(int levelIndex);

} // namespace Lumo::Utils
