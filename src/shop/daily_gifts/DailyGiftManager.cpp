/*
 * Works out which calendar day the player is on from two saved dates: the first day and the day of
 * the last gift. UpdateDailyGift checks the dates, counts the day, moves the bonus on and marks a
 * gift as due; TakeGift then clears that mark and saves the last date. The saved first day lies
 * one day before day 1, so the plain difference in days is the day number.
 */
#include "shop/daily_gifts/DailyGiftManager.h"

#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/Utils.h"

#include <algorithm>

namespace Lumo
{
namespace
{

constexpr auto FIRST_WIN_KEY = PlayerPrefConsts::SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT;
constexpr int FIRST_WIN_WAITING = 1;
constexpr int FIRST_WIN_CALENDAR_STARTED = 2;

/// A date that is missing or unreadable counts as today, and so does one that is far ahead.
Date SavedDate(const char* key)
{
    return PlayerPrefUtils::GetMoment(key).value_or(Date::Now());
}

void SaveInt(const char* key, int value)
{
    PlayerPrefUtils::SetInt(key, value);
    PlayerPrefUtils::Save();
}

} // namespace

void DailyGiftManager::OnStart()
{
    if (PlayerPrefUtils::GetDate(Const::DAILY_FIRST_DAY) && PlayerPrefUtils::GetDate(Const::DAILY_LAST_RECEIVED_DAY))
        return;
    // With both dates set to today the difference is 0, so the first gift comes tomorrow unless
    // the first win rule moves the dates.
    SaveDateTimeAsFirst(Date::Now());
    SaveDateTimeAsLast(Date::Now());
}

void DailyGiftManager::ApplyFirstWinRule()
{
    if (PlayerPrefUtils::GetInt(FIRST_WIN_KEY) != FIRST_WIN_WAITING ||
        GetDiffTimeFromFirstTime(SavedDate(Const::DAILY_LAST_RECEIVED_DAY)) > 1)
        return;
    // Today is then one day after both dates, so ValidateTime accepts it and the count gives day
    // 1.
    const Date yesterday = Date::Now().AddDays(-1);
    SaveDateTimeAsFirst(yesterday);
    SaveDateTimeAsLast(yesterday);
    SaveInt(FIRST_WIN_KEY, FIRST_WIN_CALENDAR_STARTED);
}

bool DailyGiftManager::UpdateDailyGift()
{
    const Date now = Date::Now();
    if (!ValidateTime(now))
        return false;

    const DailyGiftData& gifts = RemoteConfigManager::Instance().RM_DailyGiftDataConfigures();
    // Counted after ValidateTime, which may have moved the first day.
    m_CurrentDay = GetDiffTimeFromFirstTime(now);
    if (m_CurrentDay == 1)
        SaveInt(FIRST_WIN_KEY, FIRST_WIN_CALENDAR_STARTED);
    Logger::e("currentDay: {}", m_CurrentDay);
    Logger::e("startShowDay: {}", StartShowDay());

    // A day with no entry, such as one past the end of the list, starts the calendar again.
    if (!gifts.GetDayByNumber(m_CurrentDay))
        Restart(now);
    FollowBonus(gifts, now);
    // Looked up again, because either restart above may have set the day back to 1.
    m_GiftIsDue = gifts.GetDayByNumber(m_CurrentDay) != nullptr;
    m_OfferedAt = now;
    return m_GiftIsDue;
}

bool DailyGiftManager::TakeGift()
{
    if (!std::exchange(m_GiftIsDue, false))
        return false;
    // Saves the time of the offer, not of the taking: a gift offered before midnight and taken
    // after it leaves the new day's gift still to come.
    SaveDateTimeAsLast(m_OfferedAt);
    return true;
}

// A restart never takes the bonus back to the first: a bonus that has been passed is not offered again.
void DailyGiftManager::FollowBonus(const DailyGiftData& gifts, Date now)
{
    const auto& bonuses = gifts.listBonusData;
    m_BonusDay.reset();
    if (bonuses.empty())
        return;

    const int last = int(bonuses.size()) - 1;
    // The saved index may not fit the current list: a saved 5 with three bonuses becomes 2.
    const int index = std::clamp(PlayerPrefUtils::GetInt(Const::DAILY_BONUS_DAY), 0, last);
    m_BonusDay = bonuses[index];
    if (m_BonusDay->dayNumber >= m_CurrentDay || index == last)
        return;

    const DailyGiftDay& next = bonuses[index + 1];
    // The next bonus lies beyond the calendar, so the count starts over and the present bonus
    // stays. With 30 days and bonuses on 7 and 35, day 8 becomes day 1 with bonus 7 ahead.
    if (next.dayNumber > std::ssize(gifts.listDailyGiftDayData))
        return Restart(now);
    SaveInt(Const::DAILY_BONUS_DAY, index + 1);
    m_BonusDay = next;
}

void DailyGiftManager::Restart(Date now)
{
    m_CurrentDay = 1;
    SaveDateTimeAsFirst(now.AddDays(-1));
}

bool DailyGiftManager::ValidateTime(Date now)
{
    const int days = GetDiffDayFromLastTime(now);
    GetDiffHourFromLastTime(now); // For the log alone.
    // Covers a gift already taken today as well as a clock that was set back.
    if (days <= 0)
        return false;
    if (days > 1)
        Restart(now);
    return true;
}

int DailyGiftManager::GetDiffTimeFromFirstTime(Date date) const
{
    return Utils::GetDifferenceDayBetween(SavedDate(Const::DAILY_FIRST_DAY), date);
}

int DailyGiftManager::GetDiffDayFromLastTime(Date date) const
{
    return Utils::GetDifferenceDayBetween(SavedDate(Const::DAILY_LAST_RECEIVED_DAY), date);
}

double DailyGiftManager::GetDiffHourFromLastTime(Date date) const
{
    const double seconds = date.seconds - SavedDate(Const::DAILY_LAST_RECEIVED_DAY).seconds;
    // For a gap of 27 hours the log shows the 3 beyond the full day, while the result is 27.
    Logger::d(" _diff.Hours: {}", int(std::fmod(seconds, SECONDS_PER_DAY)) / SECONDS_PER_HOUR);
    return seconds / SECONDS_PER_HOUR;
}

int DailyGiftManager::GetHoursLastTime() const
{
    const Date last = SavedDate(Const::DAILY_LAST_RECEIVED_DAY);
    // The hour of the day held in the saved date, not the hours that have passed since.
    return int(last.seconds - last.Midnight().seconds) / SECONDS_PER_HOUR;
}

void DailyGiftManager::AddDaysToLastTime(int days)
{
    SaveDateTimeAsLast(SavedDate(Const::DAILY_LAST_RECEIVED_DAY).AddDays(days));
}

void DailyGiftManager::SaveDateTimeAsFirst(Date date)
{
    PlayerPrefUtils::SetDate(Const::DAILY_FIRST_DAY, date);
    PlayerPrefUtils::Save();
}

void DailyGiftManager::SaveDateTimeAsLast(Date date)
{
    PlayerPrefUtils::SetDate(Const::DAILY_LAST_RECEIVED_DAY, date);
    PlayerPrefUtils::Save();
}

} // namespace Lumo
