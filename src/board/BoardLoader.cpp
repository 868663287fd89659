/*
 * Turns the selected level into `levelData`, which stays empty when no playable file is found. The
 * player's segment group can choose both a variant of the file and the number of balls to shoot. A
 * variant that fails to load falls back to the plain file, and the ball count is checked after the
 * group's number has been applied. Analytics and the last played level are updated at the very
 * end, so a refused level is not recorded as started.
 */
#include "board/BoardLoader.h"

#include "analytics/AnalyticsHelper.h"
#include "board/LevelPaths.h"
#include "board/rules/BallsConfigure.h"
#include "board/rules/LevelJsonParser.h"
#include "config/RemoteConfigManager.h"
#include "config/UserSegConfigures.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/Utils.h"
#include "events/EventRemoteConfigures.h"

namespace Lumo::Board
{
namespace
{

constexpr int SCREEN_NAME_DIGITS = 5;

const SegmentGroup* FindSegmentGroup(int level)
{
    const auto* segmentation = RemoteConfigManager::Instance().UserSegmentation().GetSegmentationByLevel(level);
    return segmentation ? segmentation->GetSegmentGroupById(DataManager::UserType) : nullptr;
}

std::string PathOf(int level, int extension)
{
    return Utils::GetResourceLevelPath(level, extension, DataManager::SelectedLevelMode,
                                       DataManager::SelectedLevelFilePrefix);
}

// A board without cells counts as a failed load, so an empty variant also leads `LoadLevel` to the
// plain file.
std::optional<LevelData> Load(const std::string& path)
{
    auto level = LevelJsonParser::LoadLevelFromResources(path, BallsConfigure::Shipped());
    if (level && level->ballArray.empty())
    {
        Logger::e("The level {} is refused: its board has no cells", path);
        return std::nullopt;
    }
    return level;
}

void ReportStart(int level)
{
    Analytics::AnalyticsHelper::SetCurrentScreen("level_" + Utils::FormatNumberInString(level, SCREEN_NAME_DIGITS));
    // An event with `levelStart` 20 is started by level 20 and by later ones, but not by level 19.
    if (DataManager::SelectedLevelMode == LevelMode::NORMAL)
        for (const EventInstance& event : RemoteConfigManager::Instance().EventConfigures().activeEvents)
            if (event->eventName != Const::RM_EVENT_NAME_UNLOCK_LEVEL && event->levelStart <= level)
                Analytics::AnalyticsHelper::StartEvent(event->eventName);

    DataManager::LastPlayedLevel = level;
    DataManager::SetCurrentScreenName(fmt::format("ingame_{}", level));
}

} // namespace

void BoardLoader::LoadLevel()
{
    const int level = DataManager::SelectedLevel();
    const SegmentGroup* group = FindSegmentGroup(level);
    const int extension = group ? group->levelFileExtension : SegmentGroup::NO_VARIANT;
    const std::string path = PathOf(level, extension);
    Logger::d("Level ID: {} Level Mode: {} Level File Extension: {} Level File Path: {}", level,
              Utils::GetLevelModeName(DataManager::SelectedLevelMode), extension, path);

    levelData = Load(path);
    // The paths are compared first, so that a plain file which has just failed is not read a
    // second time.
    if (const std::string plainPath = PathOf(level, SegmentGroup::NO_VARIANT); !levelData && plainPath != path)
        levelData = Load(plainPath);
    if (!levelData)
    {
        Logger::e("There is no playable level at {}", path);
        return;
    }

    // A board that can never be shot at would wait for a shot for ever.
    if (group && group->ballAmount > 0)
        levelData->availableBallAmount = group->ballAmount;
    else if (group)
        Logger::e("The segment {} of level {} gives {} balls to shoot, so the level's own {} stand", group->id, level,
                  group->ballAmount, levelData->availableBallAmount);
    // Tested after the override: a level with 0 balls of its own is accepted when its group gives
    // 20.
    if (levelData->availableBallAmount <= 0)
    {
        Logger::e("The level {} is refused: it gives {} balls to shoot", path, levelData->availableBallAmount);
        levelData.reset();
        return;
    }
    ReportStart(level);
}

} // namespace Lumo::Board
