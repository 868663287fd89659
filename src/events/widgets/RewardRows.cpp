/*
 * Fills a reward list on screen and merges repeated rewards; Show does not merge by itself, so for
 * one row a kind pass it the result of Summed.
 */
#include "events/widgets/RewardRows.h"

#include "core/Utils.h"
#include "engine/ui/Label.h"
#include "inventory/InventoryReward.h"
#include "ui/rewards/GUIRewardedItem.h"

#include <fmt/core.h>

namespace Lumo::RewardRows
{

void Show(GUIRewardList& list, std::span<const EventRewardData> rewards, std::string_view prefix)
{
    list.Clear();
    for (const auto& [name, amount] : rewards)
        list.AddReward(name, amount).text->SetText(fmt::format("{}{}", name == COIN_ID ? "" : prefix, amount));
}

std::vector<EventRewardData> Summed(std::span<const EventRewardData> rewards)
{
    std::vector<EventRewardData> sums;
    for (const EventRewardData& reward : rewards)
    {
        // Coin 50, rainbow 1, coin 20 become coin 70, rainbow 1.
        if (const auto sum = std::ranges::find(sums, reward.name, &EventRewardData::name); sum != sums.end())
            sum->amount = Utils::SaturatingAdd(sum->amount, reward.amount);
        else
            sums.push_back(reward);
    }
    return sums;
}

} // namespace Lumo::RewardRows
