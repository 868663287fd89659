#pragma once

#include "config/DailyGiftData.h"
#include "core/Date.h"
#include "core/Singleton.h"

#include <optional>

namespace Lumo
{

/// The gift calendar: counts the days in a row on which the player took a gift, and follows the bonus that is next.
/// Days are dates on the player's own clock.
class DailyGiftManager : public PersistentSingleton<DailyGiftManager>
{
public:
    static constexpr int DAYS_A_PAGE = 5;

    /// After the first win, makes today the calendar's first day.
    void ApplyFirstWinRule();
    /// True when a new day has come and has a gift. The day is used up only when the gift is taken: one that is on
    /// show when the game ends is offered again.
    bool UpdateDailyGift();
    /// True once after each `UpdateDailyGift` that was: whoever gets it grants the gift, and the day is received.
    bool TakeGift();

    int CurrentDay() const { return m_CurrentDay; }
    /// The number of days before the page that holds today.
    int StartShowDay() const { return (m_CurrentDay - 1) / DAYS_A_PAGE * DAYS_A_PAGE; }
    /// None when the document lists no bonus.
    const std::optional<DailyGiftDay>& BonusDay() const { return m_BonusDay; }

    /// True on a new day. After a skipped day the count starts over.
    bool ValidateTime(Date now);
    int GetDiffTimeFromFirstTime(Date date) const;
    int GetDiffDayFromLastTime(Date date) const;
    double GetDiffHourFromLastTime(Date date) const;
    int GetHoursLastTime() const;
    void AddDaysToLastTime(int days);
    void SaveDateTimeAsFirst(Date date);
    void SaveDateTimeAsLast(Date date);

    void OnStart() override;

private:
    void Restart(Date now);
    void FollowBonus(const DailyGiftData& gifts, Date now);

    int m_CurrentDay = 1;
    std::optional<DailyGiftDay> m_BonusDay;
    bool m_GiftIsDue = false;
    /// When the gift that is due was offered, which is the day that taking it receives.
    Date m_OfferedAt;
};

} // namespace Lumo
