#pragma once

#include "events/EventRewardData.h"

#include <string>
#include <vector>

namespace Lumo
{

/// The newest version of the game, and the thanks for updating to it.
struct UpdateVersionConfigures
{
    std::string messageBeforeUpdating;
    std::string messageAfterUpdating;
    std::string lastestVersion;
    std::vector<EventRewardData> rewards;
};

} // namespace Lumo
