/*
 * Narrows the rules by level mode, then screen, then level, and draws one booster at random from
 * the first rule that fits.
 */
#include "ads/RewardedVideoConfigures.h"

#include "config/Lookup.h"
#include "engine/core/Random.h"

namespace Lumo
{

bool RewardedVideoByBooster::CheckIfContainsLevel(int level) const
{
    return std::ranges::count(levels, level) > 0;
}

std::string RewardedVideoByScreen::GetRewardedByLevel(int level) const
{
    for (const RewardedVideoByBooster& rule : configures)
        if (rule.CheckIfContainsLevel(level) && !rule.boosterTypes.empty())
            return Random::Game().Pick(rule.boosterTypes);
    return {};
}

std::string RewardedVideoConfigures::GetBoosterVideoRewardedByScreen(std::string_view screenName, int level,
                                                                     LevelMode mode) const
{
    // An entry of the right mode that lacks the screen does not end the search, but the first one
    // that has it decides, even if it offers nothing at this level.
    for (const RewardedVideoByMode& rules : configures)
        if (rules.mode == mode)
            if (const auto* screen = FindBy(rules.configures, &RewardedVideoByScreen::screenName, screenName))
                return screen->GetRewardedByLevel(level);
    return {};
}

} // namespace Lumo
