/*
 * Finds the out-of-moves offer by narrowing down from mode to level group to turn. Both results
 * point into `configures`, so they last only while it is unchanged.
 */
#include "config/OutOfMoveRMConfigures.h"

#include "config/Lookup.h"

namespace Lumo
{

const OOMConfig* OutOfMoveRMConfigures::GetConfigureByLevel(LevelMode mode, int level) const
{
    const OOMConfigureByMode* byMode = FindBy(configures, &OOMConfigureByMode::mode, mode);
    if (!byMode)
        return nullptr;
    // A level that no group lists takes the mode's last group; null only if the mode has no
    // groups.
    return FirstOrLast(byMode->configures,
                       [level](const OOMConfig& group) { return std::ranges::count(group.levels, level) > 0; });
}

const OOMTurnConfig* OutOfMoveRMConfigures::GetTurnConfigure(LevelMode mode, int level, int turn) const
{
    const OOMConfig* group = GetConfigureByLevel(mode, level);
    return group ? EntryForTurn(group->turns, turn) : nullptr;
}

} // namespace Lumo
