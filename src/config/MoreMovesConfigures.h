#pragma once

#include "config/Lookup.h"

namespace Lumo
{

struct MoreMovesConfig
{
    int coinPrice = 0;
    /// The offer shows once no more than this many balls are left.
    int remainBubbles = 0;
    int extraBubbles = 0;
};

/// The bag of extra balls that is offered during a level: one entry for each time that it is bought.
struct MoreMovesConfigures
{
    std::vector<MoreMovesConfig> configures;

    /// None means that there is no offer.
    const MoreMovesConfig* GetTurnConfigure(int turn) const { return EntryForTurn(configures, turn); }
};

} // namespace Lumo
