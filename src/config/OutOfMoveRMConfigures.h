#pragma once

#include "core/LevelMode.h"

#include <vector>

namespace Lumo
{

struct OOMTurnConfig
{
    bool canShowVideo = false;
    int bubbleAmountByVideo = 0;
    int bubbleAmountByCoin = 0;
    int coinPrice = 0;
};

/// The offers of a group of levels: one for each time that the balls run out.
struct OOMConfig
{
    std::vector<int> levels;
    std::vector<OOMTurnConfig> turns;
};

struct OOMConfigureByMode
{
    LevelMode mode = LevelMode::NORMAL;
    std::vector<OOMConfig> configures;
};

/// What it costs to go on when the balls have run out.
struct OutOfMoveRMConfigures
{
    std::vector<OOMConfigureByMode> configures;

    /// The mode's last group serves the levels that no group lists.
    const OOMConfig* GetConfigureByLevel(LevelMode mode, int level) const;
    /// None means that there is no offer.
    const OOMTurnConfig* GetTurnConfigure(LevelMode mode, int level, int turn) const;
};

} // namespace Lumo
