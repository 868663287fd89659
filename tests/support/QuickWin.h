#pragma once

#include "board/rules/LevelJsonParser.h"
#include "engine/platform/Application.h"
#include "levels/LevelText.h"
#include "shell/TempFolder.h"

#include <fmt/core.h>

namespace Lumo
{

/// Into a folder of data for the driver: a level that one good shot wins, and no offers to get in the way.
inline void WriteQuickWin(const TempFolder& data, int number)
{
    Application::MountResources();
    LevelData level = LevelText::Read(". . . . R R R . . . .\n. . . . Rs R . . . .");
    level.availableBallAmount = 3;
    level.targetBallAmount = 1;
    data.Write(fmt::format("Levels/level_{}.json", number), LevelJsonParser::WriteLevel(level));
    data.Write("Config/IAPScriptConfig.json", "{}");
}

} // namespace Lumo
