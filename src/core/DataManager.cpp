/*
 * Keeps what scenes hand to one another in statics, which last for one run, and the player's
 * progress in the stored settings, which outlast it. A level's best result is a single string
 * under a key of its own, so stars and score are written and read together.
 */
#include "core/DataManager.h"

#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/Text.h"
#include "engine/resources/Json.h"
#include "services/Services.h"
#include "services/analytics/CrashLog.h"

#include <fmt/core.h>

namespace Lumo
{
namespace
{

std::string LevelKey(int level)
{
    return PlayerPrefConsts::SAVE_LEVEL_ + std::to_string(level);
}

} // namespace

// Repeats the header's initial values by hand, so a new static needs a line here too.
void DataManager::Reset()
{
    firstTimeOpen = false;
    firstTimeOpenMapSession = true;
    UserType = UNKNOWN_USER_TYPE;
    DayBack = 0;
    TimeSleep = 0;
    PiggyBankShowingInWinGameCountLeft = 2;
    CurrentScreenType = ScreenType::NORMAL;
    nextAction = Action::NORMAL;
    LastPlayedLevel = -1;
    SelectedLevelMode = LevelMode::NORMAL;
    SelectedLevelFilePrefix.clear();
    LastPlayedScore = 0;
    LastGainedStars = 0;
    BestScoreBeforeLastWin = 0;
    levelTargetDatas.clear();
    m_CurrentScreenName.clear();
    m_selectedLevel = -1;
}

void DataManager::SetCurrentScreenName(std::string_view name)
{
    m_CurrentScreenName = name;
    Services::Crashes().SetCustomKey("current_screen", m_CurrentScreenName);
}

bool DataManager::IsNativeScreenType(ScreenType screenType)
{
    // Relies on the order of the enumerators: a screen type added between these two counts as
    // native.
    return screenType >= ScreenType::RATING_NATIVE && screenType <= ScreenType::WATCH_VIDEO;
}

int DataManager::SelectedLevel()
{
    // Anything negative means not chosen. The stored level is then read once and kept, with a
    // stored 0 raised to 1.
    if (m_selectedLevel < 0)
        m_selectedLevel = std::max(1, PlayerPrefUtils::GetInt(PlayerPrefConsts::PREFS_CURRENT_LEVEL, 1));
    return m_selectedLevel;
}

void DataManager::ConfigureLevelTargetDatas()
{
    levelTargetDatas.clear();
    for (const Json& level : Json::Load("Data/levels_info")["levels"].Items())
        levelTargetDatas.push_back({level["targetType"].Int(), level["targetAmount"].Int()});
}

std::optional<LevelTargetData> DataManager::GetTargetDataByLevel(int level)
{
    // Levels count from 1: with three entries, level 3 reads entry 2, and levels 0 and 4 give
    // none.
    if (level < 1 || level > std::ssize(levelTargetDatas))
        return std::nullopt;
    return levelTargetDatas[level - 1];
}

int DataManager::GetHighestLevel()
{
    return PlayerPrefUtils::GetInt(PlayerPrefConsts::SAVE_HIGHEST_LEVEL);
}

void DataManager::SetHighestPlayedLevel(int level)
{
    if (level <= GetHighestLevel())
        return;
    PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_HIGHEST_LEVEL, level);
    PlayerPrefUtils::Save();
}

std::optional<LevelResult> DataManager::GetLevelResult(int level)
{
    const auto parts = Text::Split(PlayerPrefUtils::GetString(LevelKey(level)), '|');
    // `3|1200` gives 3 stars and a score of 1200, `x|1200` gives 0 stars, and `3` alone gives none
    // for want of a score.
    const auto score = parts.size() >= 2 ? Text::ParseInt(parts[1]) : std::nullopt;
    if (!score)
        return std::nullopt;
    return LevelResult{Text::ParseInt(parts[0]).value_or(0), *score};
}

int DataManager::GetHighestScoreByLevel(int level)
{
    return GetLevelResult(level).value_or(LevelResult{}).score;
}

void DataManager::SaveLevelData(int level, int starCount, int score)
{
    // An equal score keeps the old entry, whatever its stars: after `2|900`, a result of 3 stars
    // and 900 changes nothing.
    if (const auto best = GetLevelResult(level); best && best->score >= score)
        return;
    PlayerPrefUtils::SetString(LevelKey(level), fmt::format("{}|{}", starCount, score));
    PlayerPrefUtils::Save();
}

void DataManager::SaveHighestScoreByLevel(int level, int score)
{
    PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_HIGHEST_SCORE + std::to_string(level), score);
}

} // namespace Lumo
