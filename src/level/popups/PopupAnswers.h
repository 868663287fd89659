#pragma once

namespace Lumo
{

/// The answer to an offer of extra balls.
struct MovesPurchase
{
    bool bought = false;
    int moves = 0;
};

enum class QuitAnswer
{
    RESUME,
    /// Give the level up.
    CLOSE
};

enum class LoseAction
{
    BACK_TO_MAP,
    REPLAY,
    REPLAY_WITH_BOOSTER
};

} // namespace Lumo
