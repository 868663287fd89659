/*
 * Reads the money tree's packages, follows the trial and paid periods, and decides whether today's
 * harvest is due. ParseData has to run before Restore or Configure, since a saved tree is matched
 * against the parsed packages. The state is not stored but worked out from the start day, the
 * progress and two flags, so it changes at midnight without any call.
 */
#include "events/money_tree/MoneyTreeConfigures.h"

#include "config/DocumentReader.h"
#include "config/Lookup.h"
#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/Utils.h"
#include "events/Packages.h"
#include "events/SavedEvents.h"
#include "inventory/Inventory.h"

namespace Lumo
{

namespace
{

MoneyTree_Data ReadPackage(const Json& node)
{
    MoneyTree_Data package;
    package.productId = node["product_id"].Text();
    package.refId = node["ref_id"].Int();
    package.actionTriggers = ReadTriggers(node["action_trigger"]);
    for (const Json& period : node["config"].Items())
    {
        const std::string type = period["type"].Text();
        // Periods of other types are skipped; "fee" is the paid one.
        if (type != "trial" && type != "fee")
            continue;
        const bool isTrial = type == "trial";
        (isTrial ? package.trialModeDayCount : package.payModeDayCount) = period["day"].Int();
        for (const EventRewardData& reward : DocumentReader::ReadRewards<EventRewardData>(period["reward"]))
            (isTrial ? package.trailModeRewards : package.payModeRewards).push_back(reward);
    }
    return package;
}

} // namespace

void MoneyTreeConfigures::ParseData(std::string_view jsonData)
{
    // The document's order is kept, and it matters: HandleConditions takes the first package that
    // holds.
    for (const Json& node : DocumentReader::Root(jsonData)["money_tree"].Items())
        configures.push_back(std::make_shared<MoneyTree_Data>(ReadPackage(DocumentReader::RequireObject(node))));
}

void MoneyTreeConfigures::Restore()
{
    currentData = ReadSaved();
    // The record is written back when HoldToNow returns true; otherwise restoring saves nothing.
    if (currentData && Utils::HoldToNow(m_startTime, Utils::GetTimeInSecond(), "The money tree"))
        SaveActivatedData();
}

void MoneyTreeConfigures::Configure()
{
    Restore();
    if (currentData)
        EndPeriodIfOver();
    else
    {
        // A flag left at true would make GetState report the new trial as locked.
        m_endedTrialMode = false;
        HandleConditions();
    }
    m_hasInitialized = true;
}

void MoneyTreeConfigures::HandleConditions()
{
    // If no package holds, the current one stays. After a period has ended, that leaves a locked
    // tree which can still be renewed.
    if (const auto package = Packages::FirstThatHolds(configures))
    {
        currentData = package;
        m_startTime = Utils::GetTimeInSecond();
        SaveActivatedData();
    }
}

bool MoneyTreeConfigures::IsPeriodOver() const
{
    // Days count from 0, so a period of 3 days covers days 0, 1 and 2 and is over on day 3. The
    // caller must make sure that there is a package.
    return DaysSinceStart() >= (m_unlockedPayMode ? currentData->payModeDayCount : currentData->trialModeDayCount);
}

void MoneyTreeConfigures::EndPeriodIfOver()
{
    if (!IsPeriodOver())
        return;
    // This is at least the trial's length, which is how the announcement popup knows that the
    // trial is over.
    if (!m_unlockedPayMode)
        m_trailModeProgress = DaysSinceStart();
    m_unlockedPayMode = false;
    m_endedTrialMode = true;
    m_payModeProgress = 0;
    HandleConditions();
}

MoneyTree_State MoneyTreeConfigures::GetState() const
{
    // A period can run out at midnight with the game open, before anything has configured the tree again.
    if (!currentData || (m_endedTrialMode && !m_unlockedPayMode) || IsPeriodOver())
        return MoneyTree_State::LOCKED;
    // On day 0 with progress 0 a harvest is due. Collecting it sets the progress to 1, so the tree
    // waits for the rest of day 0 and pays again on day 1.
    return DaysSinceStart() >= GetProgressDay() ? MoneyTree_State::CAN_COLLECT : MoneyTree_State::WAITING_COLLECT;
}

// The progress jumps to the day after today instead of rising by one: a first harvest on day 2
// sets it to 3, and days 0 and 1 are lost.
bool MoneyTreeConfigures::CollectMoney()
{
    if (GetState() != MoneyTree_State::CAN_COLLECT)
        return false;
    (m_unlockedPayMode ? m_payModeProgress : m_trailModeProgress) = DaysSinceStart() + 1;
    // Saved before the items are added, so a stop between the two steps cannot pay the same day
    // twice.
    SaveActivatedData();
    Inventory::Instance().AddItems(GetRewards());
    return true;
}

void MoneyTreeConfigures::RenewTree()
{
    if (!currentData)
        return;
    // The trial may have run out since the tree was last configured. Without this call the ended
    // flag would still be false, and the paid period would show the trial's length and pay its
    // rewards.
    EndPeriodIfOver();
    m_unlockedPayMode = true;
    m_payModeProgress = 0;
    m_startTime = Utils::GetTimeInSecond();
    SaveActivatedData();
}

// Counts calendar dates, not spans of 24 hours: a tree started at 23:50 is on day 1 ten minutes
// later.
int MoneyTreeConfigures::DaysSinceStart() const
{
    return Utils::GetDifferenceDayBetween(Utils::GetDateFromTimeInSecond(m_startTime), Date::Now());
}

int MoneyTreeConfigures::GetCurrentDay() const
{
    // A start time far in the past could make the plain sum overflow. CollectMoney can add 1
    // directly, because GetState has already limited the day to the period's length.
    return currentData ? Utils::SaturatingAdd(DaysSinceStart(), 1) : 0;
}

int MoneyTreeConfigures::GetLimitDay() const
{
    if (!currentData)
        return 0;
    // Chosen by the ended trial and not by the purchase, so a locked tree already shows the terms
    // of the paid period. GetRewards follows the same rule.
    return m_endedTrialMode ? currentData->payModeDayCount : currentData->trialModeDayCount;
}

std::vector<EventRewardData> MoneyTreeConfigures::GetRewards() const
{
    if (!currentData)
        return {};
    return m_endedTrialMode ? currentData->payModeRewards : currentData->trailModeRewards;
}

int MoneyTreeConfigures::GetCoinAmount() const
{
    // Held in a local because the pointer found below points into it.
    const std::vector<EventRewardData> rewards = GetRewards();
    const EventRewardData* coins = FindBy(rewards, &EventRewardData::name, COIN_ID);
    return coins ? coins->amount : 0;
}

void MoneyTreeConfigures::SaveActivatedData() const
{
    // Stays empty without a package, which ReadSaved takes to mean that no tree was saved.
    std::string text;
    if (currentData)
        text = Json()
                   .Set("trailModeProgress", m_trailModeProgress)
                   .Set("payModeProgress", m_payModeProgress)
                   .Set("startTime", m_startTime)
                   .Set("unlockedPayMode", m_unlockedPayMode)
                   .Set("endedTrialMode", m_endedTrialMode)
                   .Set("package",
                        Json().Set("refId", currentData->refId).Set("id", SaveTriggers(currentData->actionTriggers)))
                   .Dump();
    SavedEvents::SaveAndReport(PlayerPrefConsts::SAVE_ACTIVATING_MONEY_TREE, text);
}

std::shared_ptr<const MoneyTree_Data> MoneyTreeConfigures::ReadSaved()
{
    const std::string text = PlayerPrefUtils::GetString(PlayerPrefConsts::SAVE_ACTIVATING_MONEY_TREE);
    if (text.empty())
        return nullptr;
    try
    {
        const Json saved = Json::Parse(text);
        // Read before the members change, so a failure here leaves the progress and flags as they
        // were.
        const ActionTriggers triggers = LoadTriggers(saved["package"]["id"]);
        m_trailModeProgress = saved["trailModeProgress"].Int();
        m_payModeProgress = saved["payModeProgress"].Int();
        m_startTime = saved["startTime"].Double();
        m_unlockedPayMode = saved["unlockedPayMode"].Bool();
        m_endedTrialMode = saved["endedTrialMode"].Bool();
        return Packages::WithTriggers(configures, triggers);
    }
    catch (const std::exception& error)
    {
        Logger::e("The saved money tree is unreadable: {}", error.what());
        // An unreadable record counts as none, so Configure may then start a new trial.
        return nullptr;
    }
}

} // namespace Lumo
