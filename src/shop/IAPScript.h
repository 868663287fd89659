#pragma once

#include "events/ActionTrigger.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

namespace IAPScriptConst
{

inline constexpr std::string_view SAVE_ACTIVED_IAP_SCRIPT_IDS = "actived_iap_script_ids";
inline constexpr std::string_view SAVE_ENDED_IAP_SCRIPT_IDS = "ended_iap_script_ids";

inline constexpr std::string_view SCRIPT_NAME_SALE_OFF_1 = "sale_off_1";
inline constexpr std::string_view SCRIPT_NAME_SALE_OFF_2 = "sale_off_2";
inline constexpr std::string_view SCRIPT_NAME_REMOVE_ADS = "remove_ad";
inline constexpr std::string_view SCRIPT_NAME_OUT_OF_MOVE = "out_of_move";
inline constexpr std::string_view SCRIPT_NAME_OUT_OF_COIN = "out_of_coin";
inline constexpr std::string_view SCRIPT_NAME_OUT_OF_BOOSTERS = "out_of_booster";
inline constexpr std::string_view SCRIPT_NAME_COLLECT_PIGGY_BANK = "collect_piggy_bank";
inline constexpr std::string_view SCRIPT_NAME_RENEW_MONEY_TREE = "renew_money_tree";

} // namespace IAPScriptConst

/// A rule that says which pack to offer to which player.
struct IAPScript
{
    /// Its kind.
    std::string name;
    /// Above 0, the offer runs for this many seconds from when it is first chosen.
    double duration = 0;
    /// UTC seconds since 1970.
    double startTime = 0;
    /// The lower wins.
    int priority = 0;
    /// Of the pack, among those of the same kind.
    int refId = 0;
    ActionTriggers actionTriggers;

    bool IsSaleOff() const
    {
        return name == IAPScriptConst::SCRIPT_NAME_SALE_OFF_1 || name == IAPScriptConst::SCRIPT_NAME_SALE_OFF_2;
    }
    /// For the log.
    std::string Describe() const;
    /// A script is known by its kind and its triggers.
    bool Compare(const IAPScript& other) const { return name == other.name && actionTriggers == other.actionTriggers; }
};

} // namespace Lumo
