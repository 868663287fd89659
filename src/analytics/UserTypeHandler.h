#pragma once

#include "core/BaseBehaviour.h"

#include <span>

namespace Lumo
{

/// Keeps the player's segment, from 1 (needs the fewest balls) to 4, in step with how their levels go.
class UserTypeHandler : public BaseBehaviour
{
public:
    enum class GameState
    {
        WIN,
        LOSE
    };

    static constexpr int FIRST_SEGMENT = 1;
    static constexpr int LAST_SEGMENT = 4;

    void HandleGameComplete(GameState state, int level, int usedBallAmount);

    /// The mean, with halves rounded to the even neighbour.
    static int CalculateUserTypeFromMultipleTypes(std::span<const int> types);
};

} // namespace Lumo
