#pragma once

#include "events/EventRewardData.h"

#include <span>
#include <string_view>
#include <vector>

namespace Lumo
{
class GUIRewardList;
}

namespace Lumo::RewardRows
{

/// Replaces what the list shows. The prefix goes before the amount of everything but coins.
void Show(GUIRewardList& list, std::span<const EventRewardData> rewards, std::string_view prefix = {});
/// One entry for each kind, in the order of first appearance.
std::vector<EventRewardData> Summed(std::span<const EventRewardData> rewards);

} // namespace Lumo::RewardRows
