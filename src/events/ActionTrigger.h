#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

class Json;

/// The numbers are saved.
enum class ActionTriggerOperation
{
    EQUAL = 0,
    MORE_THAN = 1,
    MORE_THAN_OR_EQUAL = 2,
    LESS_THAN = 3,
    LESS_THAN_OR_EQUAL = 4
};

/// The player statistics, by the keys that documents use.
namespace ActionTriggerConst
{

inline constexpr std::string_view ACTION_KEY_LEVEL_START = "level_start";
inline constexpr std::string_view ACTION_KEY_TOTAL_COIN = "total_coin";
inline constexpr std::string_view ACTION_KEY_TOTAL_PURCHASE = "total_purchase";
inline constexpr std::string_view ACTION_KEY_AVERAGE_PURCHASE = "average_purchase";
inline constexpr std::string_view ACTION_KEY_CONTINUOUS_WIN = "continuous_win";
inline constexpr std::string_view ACTION_KEY_TOTAL_WIN = "total_win";
inline constexpr std::string_view ACTION_KEY_TOTAL_LOSE = "total_lose";
inline constexpr std::string_view ACTION_KEY_OUT_OF_MOVE_TIME_COUNT = "number_of_time_out_of_move_in_level";
inline constexpr std::string_view ACTION_KEY_ANY_BOOSTER_TOTAL = "total_any_booster";
inline constexpr std::string_view ACTION_KEY_DAY_BACK = "day_back";
inline constexpr std::string_view ACTION_KEY_TIME_SLEEP = "time_sleep";
inline constexpr std::string_view ACTION_KEY_PIGGY_BANK_FULL = "piggy_bank_full";
inline constexpr std::string_view ACTION_KEY_MONEY_TREE_COMPLETED = "renew_money_tree";

} // namespace ActionTriggerConst

/// A condition on one player statistic, such as "fewer than 100 coins".
struct ActionTrigger
{
    std::string key;
    int value = 0;
    ActionTriggerOperation operation = ActionTriggerOperation::EQUAL;

    /// From a document's `{"key", "operator", "value"}`.
    static ActionTrigger FromJson(const Json& node);
    /// The inverse of `ToString`. Throws `std::invalid_argument` for any other text.
    static ActionTrigger FromString(std::string_view text);
    /// The saved form: "tc_3_100".
    std::string ToString() const;

    /// Empty for a key that names no statistic.
    std::string_view GetShortenKey() const;
    /// An unknown text changes nothing, here and in the next.
    void UpdateKeyByShortenKey(std::string_view shortenKey);
    void UpdateOperationByString(std::string_view operationKey);
    /// Whether the condition holds for this value of its statistic.
    bool ValidateValue(int current) const;

    bool operator==(const ActionTrigger&) const = default;
};

/// Conditions that must all hold. Saved state knows a package or an offer again by this list alone.
using ActionTriggers = std::vector<ActionTrigger>;

ActionTriggers ReadTriggers(const Json& documentArray);
Json SaveTriggers(const ActionTriggers& triggers);
/// Throws for anything that `SaveTriggers` did not write.
ActionTriggers LoadTriggers(const Json& savedArray);

} // namespace Lumo
