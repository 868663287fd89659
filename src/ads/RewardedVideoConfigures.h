#pragma once

#include "core/LevelMode.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

/// The boosters that a video may offer at these levels.
struct RewardedVideoByBooster
{
    std::vector<std::string> boosterTypes;
    std::vector<int> levels;

    bool CheckIfContainsLevel(int level) const;
};

/// The rules of one ad screen.
struct RewardedVideoByScreen
{
    std::string screenName;
    std::vector<RewardedVideoByBooster> configures;

    /// One booster, at random, of the first rule that lists the level; empty when none does.
    std::string GetRewardedByLevel(int level) const;
};

/// The ad screens' rules in one level mode.
struct RewardedVideoByMode
{
    LevelMode mode = LevelMode::NORMAL;
    std::vector<RewardedVideoByScreen> configures;
};

/// Which booster a rewarded video offers on an ad screen, by level and level mode.
struct RewardedVideoConfigures
{
    std::vector<RewardedVideoByMode> configures;

    /// Empty where no video is offered.
    std::string GetBoosterVideoRewardedByScreen(std::string_view screenName, int level, LevelMode mode) const;
};

} // namespace Lumo
