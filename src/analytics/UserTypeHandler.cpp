/*
 * Moves the player between segments by the results of normal levels. A player without a segment
 * first collects the groups of a set number of wins, and their rounded mean becomes the segment.
 * After that, a run of good wins leads one segment down and a run of losses one up.
 * `HandleGameComplete` looks up the rules and picks the path; the helpers keep their counters in
 * the player preferences, which it saves at the end.
 */
#include "analytics/UserTypeHandler.h"

#include "analytics/AnalyticsHelper.h"
#include "config/RemoteConfigManager.h"
#include "config/UserSegConfigures.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/Text.h"
#include "core/Utils.h"
#include "services/Services.h"
#include "services/analytics/CrashLog.h"

#include <numeric>

namespace Lumo
{
namespace
{

using namespace PlayerPrefConsts;

constexpr int EMPTY_SLOT = -1;
/// Keeps a document from asking for a list of any size.
constexpr int MAX_IDENTIFICATION_LEVELS = 1000;

/// How a new player's first wins went. Saved as "2|2,1,-1".
struct Identification
{
    int wins = 0;
    std::vector<int> slots;
};

// Reads "wins|slot,slot,...". A wrong number of parts, a negative win count or a slot that is no
// integer rejects the whole text. A win count above `slotCount` is cut to it; the number of slots
// is left for the caller to fit.
std::optional<Identification> ParseIdentification(std::string_view text, int slotCount)
{
    const auto parts = Text::Split(text, '|');
    const auto wins = parts.size() == 2 ? Text::ParseInt(parts[0]) : std::nullopt;
    if (!wins || *wins < 0)
        return std::nullopt;

    Identification identification{std::min(*wins, slotCount)};
    for (const std::string& piece : Text::Split(parts[1], ','))
    {
        const auto slot = Text::ParseInt(piece);
        if (!slot)
            return std::nullopt;
        identification.slots.push_back(*slot);
    }
    return identification;
}

void SetSegment(int segment)
{
    DataManager::UserType = segment;
    PlayerPrefUtils::SetInt(SAVE_USER_SEGMENTATION, segment);
}

// Needs a `slotCount` of at least 1, or `wins - 1` would index before the first slot. With 3
// slots, "2|2,1,-1" and a win in group 3 become "3|2,1,3", and the mean, 2, is the segment.
// Unreadable text starts again from no wins.
void CountIdentificationWin(int slotCount, int performance)
{
    const std::string saved = PlayerPrefUtils::GetString(SAVE_USER_TYPE_LEVEL_IDENTIFICATION);
    auto [wins, slots] = ParseIdentification(saved, slotCount).value_or(Identification{});
    slots.resize(slotCount, EMPTY_SLOT);
    wins = std::min(wins + 1, slotCount);
    slots[wins - 1] = performance;

    PlayerPrefUtils::SetString(SAVE_USER_TYPE_LEVEL_IDENTIFICATION, fmt::format("{}|{}", wins, Text::Join(slots, ",")));
    if (wins == slotCount)
        SetSegment(UserTypeHandler::CalculateUserTypeFromMultipleTypes(slots));
}

/// Counts one more result of a run, and moves the player once the run is long enough.
void CountToward(int segment, const char* counterKey, int needed)
{
    // With `needed` 3, a stored 1 becomes 2, while a stored 2 reaches 3, moves the player and
    // restarts from 0.
    const int count = Utils::SaturatingAdd(PlayerPrefUtils::GetInt(counterKey), 1);
    const bool reached = count >= needed;
    if (reached)
        SetSegment(segment);
    PlayerPrefUtils::SetInt(counterKey, reached ? 0 : count);
}

// A win in segment 3 counts toward 2 if its group is 2 or lower; a win in group 3 breaks the run.
// The run length needed comes from the lower segment's rules.
void CountWin(const UserSegConfigures& rules, int segment, int performance)
{
    PlayerPrefUtils::SetInt(SAVE_USER_LOSE_COUNT, 0);
    const auto* below = segment > UserTypeHandler::FIRST_SEGMENT ? rules.GetUserTypeData(segment - 1) : nullptr;
    if (!below)
        return;
    if (performance > below->type)
        PlayerPrefUtils::SetInt(SAVE_USER_WIN_COUNT, 0);
    else
        CountToward(below->type, SAVE_USER_WIN_COUNT, below->numberWin);
}

// A loss ends the run of wins in every segment. The last segment has none above it, so its losses
// are not counted.
void CountLoss(const UserSegConfigures_UserTypeData& segment)
{
    PlayerPrefUtils::SetInt(SAVE_USER_WIN_COUNT, 0);
    if (segment.type < UserTypeHandler::LAST_SEGMENT)
        CountToward(segment.type + 1, SAVE_USER_LOSE_COUNT, segment.numberLose);
}

} // namespace

void UserTypeHandler::HandleGameComplete(GameState state, int level, int usedBallAmount)
{
    if (DataManager::SelectedLevelMode != LevelMode::NORMAL)
        return;
    const int segment = DataManager::UserType;
    Logger::d("Start Handle User Type: Level {} | Used Ball {} | User Type: {}", level, usedBallAmount, segment);
    Analytics::AnalyticsHelper::SetUserProperty(Const::KEY_USER_TYPE, segment);

    const UserSegConfigures& rules = RemoteConfigManager::Instance().UserSegmentation();
    const LevelSegmentation* groups = rules.GetSegmentationByLevel(level);
    // Found only if the level has groups, so past the check below `groups` is not null either.
    const SegmentGroup* performance = groups ? groups->GetSegmentGroupByUsedBallAmount(usedBallAmount) : nullptr;
    if (!performance)
        return;

    if (segment == DataManager::UNKNOWN_USER_TYPE)
    {
        if (rules.numberLevelIdentification < 1 || rules.numberLevelIdentification > MAX_IDENTIFICATION_LEVELS)
            return;
        if (state == GameState::WIN)
            CountIdentificationWin(rules.numberLevelIdentification, performance->id);
    }
    else
    {
        const auto* own = rules.GetUserTypeData(segment);
        if (!own || !groups->GetSegmentGroupById(segment))
            return;
        if (state == GameState::WIN)
            CountWin(rules, segment, performance->id);
        else
            CountLoss(*own);
    }
    PlayerPrefUtils::Save();
    Logger::d("Complete Handle User Type: User Type: {}", DataManager::UserType);
    Services::Crashes().SetCustomKey(SAVE_USER_SEGMENTATION, std::to_string(DataManager::UserType));
}

int UserTypeHandler::CalculateUserTypeFromMultipleTypes(std::span<const int> types)
{
    if (types.empty())
        return DataManager::UNKNOWN_USER_TYPE;
    // Summed as doubles, because of the 0.0. {2, 3} gives 2.5 and so 2, {3, 4} gives 3.5 and so 4.
    return int(std::nearbyint(std::accumulate(types.begin(), types.end(), 0.0) / double(types.size())));
}

} // namespace Lumo
