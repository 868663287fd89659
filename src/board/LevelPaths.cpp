/*
 * Turns a level's index, variant and mode into the path of its data file, and reads a mode back
 * out of a file name. GetResourceLevelPath builds the name and hands it to
 * GetResourceLevelPathByName, which puts the data folder in front. LoadLevelDataById takes the
 * same route for the main map and then reads just the target.
 */
#include "board/LevelPaths.h"

#include "board/rules/LevelJsonParser.h"
#include "core/Constants.h"
#include "core/Utils.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"

#include <fmt/core.h>

namespace Lumo::Utils
{
namespace
{

std::string FileNameStart(LevelMode mode, std::string_view prefix)
{
    switch (mode)
    {
    case LevelMode::DAILY_QUEST:
        return "level_" + GetLevelModeName(mode);
    case LevelMode::TREASURE_HUNT:
    case LevelMode::CLIMB_TREE:
    case LevelMode::TOURNAMENT:
        return std::string(prefix);
    default:
        return "level";
    }
}

} // namespace

std::string GetResourceLevelPath(int levelIndex, int levelExtension, LevelMode levelMode,
                                 std::string_view levelModePrefix)
{
    // Index 7 with extension 2 gives "level_7_2"; an extension of 0 or -1 adds nothing.
    std::string name = fmt::format("{}_{}", FileNameStart(levelMode, levelModePrefix), levelIndex);
    if (levelExtension > 0)
        name += fmt::format("_{}", levelExtension);
    return GetResourceLevelPathByName(name);
}

std::string GetResourceLevelPathByName(std::string_view fileName)
{
    return Constants::LEVEL_DATA_PATH + std::string(fileName);
}

// Searches for the mode's name anywhere in the file name. The first match in the listed order
// wins, and a name with no match counts as NORMAL.
LevelMode GetLevelModeByLevelName(std::string_view fileName)
{
    using enum LevelMode;
    for (const LevelMode mode : {DAILY_QUEST, TREASURE_HUNT, TOURNAMENT, CLIMB_TREE})
        if (fileName.find(GetLevelModeName(mode)) != std::string_view::npos)
            return mode;
    return NORMAL;
}

std::optional<LevelData> LoadLevelDataById(int levelIndex)
{
    // The same limits bound the read and the parse. Text that does not parse gives nullopt.
    const auto json = Json::TryParse(
        Resources::ReadText(GetResourceLevelPath(levelIndex), ".json", LevelJsonParser::LIMITS.bytes).value_or(""),
        LevelJsonParser::LIMITS);
    if (!json)
        return std::nullopt;

    LevelData level(0, 0);
    level.targetBallType = BallType((*json)["data"]["targetObject"]["type"].Int());
    level.targetBallAmount = (*json)["data"]["targetAmount"].Int();
    return level;
}

} // namespace Lumo::Utils
