/*
 * Saves and reports how a level went and counts it towards the running events. An event keeps the
 * last level it counted in levelStart, and Counts lets only a higher one through, so winning an
 * old level again does not advance it; the daily quest has no such check. Changes are made on the
 * shared event instances and written by SaveActivedEvents at the end of both handlers.
 */
#include "level/LevelOutcome.h"

#include "analytics/AnalyticsHelper.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/Utils.h"
#include "events/EventRemoteConfigures.h"
#include "services/Services.h"
#include "services/analytics/CrashLog.h"

namespace Lumo
{

namespace
{

namespace AnalyticsHelper = Analytics::AnalyticsHelper;

void NoteProgressForCrashReports()
{
    for (const char* key : {PlayerPrefConsts::PREFS_CURRENT_LEVEL, PlayerPrefConsts::SAVE_HIGHEST_LEVEL})
        Services::Crashes().SetCustomKey(key, std::to_string(PlayerPrefUtils::GetInt(key)));
}

bool Counts(const EventInstance& event, int level)
{
    // With levelStart at 12, level 12 is refused and level 13 counts.
    return event && event->levelStart < level;
}

/// False if the event is not running, or has already counted this level.
bool Advance(const EventInstance& event, int level, int points)
{
    if (!Counts(event, level))
        return false;
    event->progressPoint = Utils::SaturatingAdd(event->progressPoint, points);
    // Moved together with the points, so a second call for the same level returns false.
    event->levelStart = level;
    return true;
}

void AdvanceMainMapEvents(EventRemoteConfigures& events, const LevelOutcome& win)
{
    Advance(events.GetEventSaveBabiesAttribute(), win.level, win.savedBabies);
    Advance(events.GetCollectStarsEvent(), win.level, win.stars);
    Advance(events.GetLevelRushEventAttribute(), win.level, 1);

    // The points are not a sum here but the level itself: winning level 15 sets both fields to 15.
    if (const EventInstance unlock = events.GetUnlockLevelEventAttribute(); Counts(unlock, win.level))
        unlock->progressPoint = unlock->levelStart = win.level;

    // The progress is worked out anew only if the streak has just advanced and its record is
    // found. It needs the new points, so Advance has to come first.
    if (const EventInstance streak = events.GetStreakEventAttribute(); Advance(streak, win.level, 1))
        if (const EventRecord record = events.GetEventByAttribute(streak))
            streak->progress = record->GetEventProgressByPoint(streak->progressPoint) + 1;
}

} // namespace

void LevelOutcome::SaveWin() const
{
    // The other modes number their levels from 1 too, and must not touch the main map's results.
    const bool onMainMap = mode == LevelMode::NORMAL;
    // Read before SaveLevelData stores the new score, because the end scene compares the two to
    // decide on the high score badge.
    DataManager::BestScoreBeforeLastWin = onMainMap ? DataManager::GetHighestScoreByLevel(level) : 0;
    if (onMainMap)
    {
        DataManager::SetHighestPlayedLevel(level);
        DataManager::SaveLevelData(level, stars, score);
    }

    constexpr auto FIRST_GIFT = PlayerPrefConsts::SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT;
    if (level == 1 && PlayerPrefUtils::GetInt(FIRST_GIFT) == 0)
    {
        PlayerPrefUtils::SetInt(FIRST_GIFT, 1);
        PlayerPrefUtils::Save();
    }
}

void LevelOutcome::ReportWin() const
{
    AnalyticsHelper::Win(shotsFired, score, stars, secondsPlayed);
    AnalyticsHelper::SetUserProperty(Const::KEY_MAX_LEVEL_COMPLETE, DataManager::GetHighestLevel());
    NoteProgressForCrashReports();
}

void LevelOutcome::ReportLoss() const
{
    AnalyticsHelper::GameOver(shotsFired, score, stars, secondsPlayed);
    NoteProgressForCrashReports();
}

void LevelOutcome::HandleWinEventsAndQuests(EventRemoteConfigures& events) const
{
    switch (mode)
    {
    case LevelMode::NORMAL:
        AdvanceMainMapEvents(events, *this);
        break;
    case LevelMode::DAILY_QUEST:
        if (const EventInstance quest = events.GetDailyQuestEvent())
        {
            // Counts a win whatever its level number, and notes the time of it instead of the
            // level.
            quest->progressPoint = Utils::SaturatingAdd(quest->progressPoint, 1);
            quest->startTime = Utils::GetTimeUTCInSecond();
        }
        break;
    case LevelMode::TREASURE_HUNT:
        Advance(events.GetTreasureHuntEvent(), level, 1);
        break;
    case LevelMode::CLIMB_TREE:
        Advance(events.GetClimbTreeEvent(), level, 1);
        break;
    case LevelMode::TOURNAMENT:
        Advance(events.GetTournamentEvent(), level, 1);
        break;
    }
    events.SaveActivedEvents();
}

void LevelOutcome::HandleLoseEventsAndQuests(EventRemoteConfigures& events) const
{
    // Only a main map level that the streak has not counted yet can break it. With levelStart at
    // 12, losing level 12 again changes nothing, while losing level 13 sets points and progress to
    // 0.
    if (const EventInstance streak = events.GetStreakEventAttribute();
        mode == LevelMode::NORMAL && Counts(streak, level))
        streak->progress = streak->progressPoint = 0;
    events.SaveActivedEvents();
}

} // namespace Lumo
