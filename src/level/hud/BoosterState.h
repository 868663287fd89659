#pragma once

namespace Lumo
{

/// The state of a button of the booster bar. Only `NORMAL` can be pressed.
enum class BoosterState
{
    /// Until the end of the turn.
    USING,
    NORMAL,
    DISABLE,
    /// For the rest of the level.
    FORCE_USING
};

} // namespace Lumo
