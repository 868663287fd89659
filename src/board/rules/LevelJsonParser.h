#pragma once

#include "board/rules/LevelData.h"
#include "engine/resources/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Lumo
{

struct BallsConfigure;

/// Reads and writes level files. A text that cannot be a level is logged, with the reason, and gives none.
namespace LevelJsonParser
{

// Far above every shipped level (the largest is 14 KB, 49 rows of 11 balls and 357 entries in "map"), and low
// enough that a level at every limit still opens and plays a shot within a few seconds.
/// 21 balls a row.
inline constexpr int MAX_COLUMNS = 41;
inline constexpr int MAX_ROWS = 200;
/// The whole text, and the entries of any one of its lists or objects.
inline constexpr JsonLimits LIMITS{.bytes = 1024 * 1024, .entries = 10'000};

/// A playable level has its random colours drawn; outside the editor, its random boosters are drawn too.
std::optional<LevelData> ParseLevel(std::string_view dataAsJSON, const BallsConfigure& ballsConfigure,
                                    bool onLevelEditorMode = false, bool isPlayable = true);
/// For play. A missing resource is not logged: the caller may have another name to try.
std::optional<LevelData> LoadLevelFromResources(std::string_view filePath, const BallsConfigure& ballsConfigure);

// Editing

struct TargetInfo
{
    int questType = 0;
    BallType ballTargetType = BallType::ColorBall;
};

std::optional<LevelData> LoadLevelFromJSONFile(const std::string& filePath, const BallsConfigure& ballsConfigure,
                                               bool onDemo);
/// From a resource.
TargetInfo LoadLevelTargetInfo(std::string_view filePath);
/// The text of the level's file. The level's list of colours is brought up to date on the way.
std::string WriteLevel(LevelData& levelData);
/// Throws `std::ios_base::failure` when the file cannot be written.
void ExportLevelToJSON(LevelData& levelData, const std::string& filePath);

} // namespace LevelJsonParser
} // namespace Lumo
