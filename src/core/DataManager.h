#pragma once

#include "core/LevelMode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

/// What the player is looking at. From `RATING_NATIVE` on, it is not one of the game's own screens.
enum class ScreenType
{
    NORMAL,
    HOME,
    MAP,
    LOADING,
    COMPLETE,
    LOSE,
    INGAME,
    SELECT_LEVEL,
    RATING_NATIVE,
    IAP_NATIVE,
    MORE_APP_NATIVE,
    CLICK_ADS,
    SHOW_INTERSTITIAL_ADS,
    WATCH_VIDEO
};

/// What a level asks the player to bring down.
struct LevelTargetData
{
    /// The number of a `BallType`.
    int targetType = 0;
    int targetAmount = 0;
};

/// The best result of a level.
struct LevelResult
{
    int stars = 0;
    int score = 0;
};

/// The state that every scene of a run shares, and the saved progress.
class DataManager
{
public:
    /// What the scene that opens after a level does.
    enum class Action
    {
        NORMAL,
        NEXT,
        REPLAY_WITH_BOOSTER,
        START_WITH_BOOSTER_AFTER_LOSE,
        START_WITH_BOOSTER_SELECT_LEVEL
    };

    static constexpr int UNKNOWN_USER_TYPE = -1;

    DataManager() = delete;

    static inline bool firstTimeOpen = false;
    static inline bool firstTimeOpenMapSession = true;
    /// The player's segment, 1 to 4 once it has been identified.
    static inline int UserType = UNKNOWN_USER_TYPE;
    /// Whole days since the first launch.
    static inline int DayBack = 0;
    /// Whole days since the previous launch.
    static inline int TimeSleep = 0;
    static inline int PiggyBankShowingInWinGameCountLeft = 2;
    static inline ScreenType CurrentScreenType = ScreenType::NORMAL;
    static inline Action nextAction = Action::NORMAL;
    static inline int LastPlayedLevel = -1;
    static inline LevelMode SelectedLevelMode = LevelMode::NORMAL;
    /// Starts the file name of a side map's level.
    static inline std::string SelectedLevelFilePrefix;
    static inline int LastPlayedScore = 0;
    static inline int LastGainedStars = 0;
    /// The best score of the level just won, as it stood before that win.
    static inline int BestScoreBeforeLastWin = 0;
    /// Entry i is level i + 1.
    static inline std::vector<LevelTargetData> levelTargetDatas;

    /// Every static back to what a run begins with. A process runs one game, so only tests need it.
    static void Reset();

    static const std::string& CurrentScreenName() { return m_CurrentScreenName; }
    static void SetCurrentScreenName(std::string_view name);
    static bool IsNativeScreenType(ScreenType screenType);

    /// The level to play; until one is chosen, the stored current level.
    static int SelectedLevel();
    /// For this run only: it is not stored.
    static void SetSelectedLevel(int level) { m_selectedLevel = level; }

    static void ConfigureLevelTargetDatas();
    static std::optional<LevelTargetData> GetTargetDataByLevel(int level);

    static int GetHighestLevel();
    /// Only ever raises it.
    static void SetHighestPlayedLevel(int level);
    /// None for a level that has not been won, or whose entry is unreadable.
    static std::optional<LevelResult> GetLevelResult(int level);
    static int GetHighestScoreByLevel(int level);
    /// Keeps the result if its score beats the stored one.
    static void SaveLevelData(int level, int starCount, int score);
    static void SaveHighestScoreByLevel(int level, int score);

private:
    static inline std::string m_CurrentScreenName;
    static inline int m_selectedLevel = -1;
};

} // namespace Lumo
