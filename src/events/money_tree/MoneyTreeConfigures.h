#pragma once

#include "events/ActionTrigger.h"
#include "events/EventRewardData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

enum class MoneyTree_State
{
    /// The trial is over and no paid period runs: a renewal can be bought.
    LOCKED = 0,
    CAN_COLLECT = 1,
    WAITING_COLLECT = 2
};

/// One package of the money tree: the lengths and daily harvests of its two periods.
struct MoneyTree_Data
{
    /// Also that of its "renew_money_tree" pack.
    int refId = 0;
    std::string productId;
    int trialModeDayCount = 0;
    int payModeDayCount = 0;
    std::vector<EventRewardData> trailModeRewards;
    std::vector<EventRewardData> payModeRewards;
    ActionTriggers actionTriggers;
};

/// The money tree pays once per local calendar day: free for a trial, then for each period that the player buys.
/// Without a package it is locked, its days and coins are 0, and its operations do nothing.
class MoneyTreeConfigures
{
public:
    std::vector<std::shared_ptr<const MoneyTree_Data>> configures;
    std::shared_ptr<const MoneyTree_Data> currentData;

    /// Throws for a broken document, keeping the packages before the fault.
    void ParseData(std::string_view jsonData);

    /// The saved package and days become the current ones. It writes nothing, so it is done whenever the records are
    /// built, whether the tree's event runs or not.
    void Restore();
    /// Restores the saved state, and ends a period whose days are used up. The first call starts the trial, so it is
    /// for a tree whose event runs.
    void Configure();
    /// Activates the first package whose triggers hold, and counts days from now.
    void HandleConditions();
    void SaveActivatedData() const;

    MoneyTree_State GetState() const;
    /// Adds today's harvest to the inventory. False when none is due.
    bool CollectMoney();
    /// A renewal was bought: today is the first day of a paid period.
    void RenewTree();

    /// From 1.
    int GetCurrentDay() const;
    int GetLimitDay() const;
    std::vector<EventRewardData> GetRewards() const;
    int GetCoinAmount() const;
    int GetProgressDay() const { return m_unlockedPayMode ? m_payModeProgress : m_trailModeProgress; }

    bool HasInitialized() const { return m_hasInitialized; }
    int TrailModeProgress() const { return m_trailModeProgress; }
    int PayModeProgress() const { return m_payModeProgress; }
    bool UnlockedPayMode() const { return m_unlockedPayMode; }

private:
    /// Also reads the saved days.
    std::shared_ptr<const MoneyTree_Data> ReadSaved();
    bool IsPeriodOver() const;
    void EndPeriodIfOver();
    int DaysSinceStart() const;

    bool m_hasInitialized = false;
    // The day of each period, from 0, on which its next harvest is due.
    int m_trailModeProgress = 0;
    int m_payModeProgress = 0;
    bool m_unlockedPayMode = false;
    bool m_endedTrialMode = false;
    /// Of the current period, in local seconds since 1970.
    double m_startTime = 0;
};

} // namespace Lumo
