#pragma once

#include "board/rules/LevelData.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Lumo
{

struct BallsConfigure;

struct ImportError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Reads levels in a foreign XML format: a `Level` element with a `Bubble` element for each ball, rows counted upward.
namespace QuokkaLevelParser
{

/// Throws `ImportError` with the reason. A bubble that the catalogue has no ball for is logged and left out.
LevelData LoadLevel(const std::string& filePath, const BallsConfigure& ballsConfigure);

bool IsRandomId(int typeID);
/// A forced queue colour: "2" is a colour of the other format, "r3" a random id, anything else the first random id.
int GetBallTypeByForceBubbleString(std::string_view idString);
/// Ties to each lock the creepers that run in a line from it.
void DetectLockChildren(LevelData& currentLevel);

} // namespace QuokkaLevelParser
} // namespace Lumo
