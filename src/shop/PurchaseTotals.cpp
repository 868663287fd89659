/*
 * Loads, saves and grows the purchase sums kept in the player preferences under two keys: a plain
 * integer, and a string that pairs a cost with a count. Adding changes only the copy in memory, so
 * the caller has to save it for the change to last.
 */
#include "shop/PurchaseTotals.h"

#include "core/Logger.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/Text.h"
#include "core/Utils.h"

namespace Lumo
{

PurchaseTotals PurchaseTotals::Load()
{
    const int totalCost = PlayerPrefUtils::GetInt(PlayerPrefConsts::SAVE_TOTAL_PURCHASES_COST);
    const std::string pair = PlayerPrefUtils::GetString(PlayerPrefConsts::SAVE_TOTAL_COST_AND_COUNT, "0_0");

    const std::vector<std::string> parts = Text::Split(pair, '_');
    const auto cost = Text::ParseInt(parts[0]);
    // A text with no underscore splits into one part, and its missing count sends it to the
    // unreadable case below.
    const auto count = parts.size() > 1 ? Text::ParseInt(parts[1]) : std::nullopt;
    if (cost && count)
        return {totalCost, *cost, *count};

    Logger::e("The saved purchase totals are unreadable: {}", pair);
    // The plain total is kept; the counted cost and the count stay 0, so the average is 0 too.
    return {totalCost};
}

void PurchaseTotals::Save() const
{
    PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_TOTAL_PURCHASES_COST, totalCost);
    PlayerPrefUtils::SetString(PlayerPrefConsts::SAVE_TOTAL_COST_AND_COUNT, fmt::format("{}_{}", countedCost, count));
    PlayerPrefUtils::Save();
}

void PurchaseTotals::Add(int money)
{
    totalCost = Utils::SaturatingAdd(totalCost, money);
    countedCost = Utils::SaturatingAdd(countedCost, money);
    count = Utils::SaturatingAdd(count, 1);
}

} // namespace Lumo
