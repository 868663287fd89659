#pragma once

#include "core/Singleton.h"
#include "events/ActionTrigger.h"

#include <optional>
#include <string_view>

namespace Lumo
{

/// Holds the player statistics, and tests the triggers of packages and offers against them.
class ActionTriggerManager : public PersistentSingleton<ActionTriggerManager>
{
public:
    /// Starts the counters of the run afresh, and takes a snapshot.
    void Configure();
    /// Takes a snapshot of the statistics that come from saved state; they keep their values until the next.
    void UpdateGameProperties();

    bool CheckIfScriptMeetConditions(const ActionTriggers& actionTriggers) const;
    std::optional<int> GetValueByActionKey(std::string_view actionKey) const;

    void HandleWin();
    void HandleLose();
    /// The player has run out of moves in the selected level.
    void UpdateOutOfMoveTimeCount();
    void UpdateDayBack(int dayBack) { m_dayBack = dayBack; }
    void UpdateTimeSleep(int timeSleep) { m_timeSleep = timeSleep; }
    void RunOutSomeBoosters() { m_anyBoosterJustRunOut = true; }

private:
    static constexpr int NO_LEVEL = -1;

    int m_totalPurchased = 0;
    int m_averagePurchased = 0;
    int m_totalCoin = 0;
    int m_continuousWin = 0;
    int m_totalWin = 0;
    int m_totalLose = 0;
    int m_highestPlayedLevel = 0;
    int m_outOfMoveTimeCount = 0;
    int m_runOutMovesLevel = NO_LEVEL;
    int m_dayBack = 0;
    int m_timeSleep = 0;
    bool m_anyBoosterJustRunOut = false;
    bool m_piggyBankFull = false;
    bool m_moneyTreeCompleted = false;
};

} // namespace Lumo
