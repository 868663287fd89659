#pragma once

#include "driver/bot/Bot.h"
#include "levels/Workshop.h"

#include <functional>

namespace Lumo::Levels
{

/// The person whom the levels are made for: a finger that is off by a degree, and now and then a lesser choice.
inline constexpr Bot::Person PERSON{.aimError = 1, .secondBest = 0.3f};

/// How often a level should be won.
enum class LevelClass
{
    /// Levels 1 to 30.
    EARLY,
    /// Side maps on which a loss means starting again, and the variants for struggling players.
    GENEROUS,
    ORDINARY,
    HARD
};

LevelClass ClassOf(const Slot& slot);
/// What a person's wins should come to, as a share of the games: at least that for the early and generous levels,
/// about that for the others.
int AimPercent(const Slot& slot);
/// The least and the most share of a person's wins that are fair, on the games that tune a level.
std::pair<int, int> FairPercents(const Slot& slot);

/// Whether a person's games make a fair level: won about as often as it should be.
bool IsFair(const Slot& slot, const Tuning& tuning);
/// Whether the level's tuning is of its board and its aim, on enough games.
bool IsUpToDate(const Workshop& workshop, const Slot& slot);

/// A person's games of the level as it ships with that many shots, on the seeds that tune it.
using ShippedGames = std::function<std::vector<Bot::Outcome>(int shots)>;
/// From a first guess, the count of shots whose games as shipped come nearest to the level's aim, a shot at a time,
/// with what those games come to. The hash and the take are left to the caller.
Tuning Settle(const Slot& slot, int guess, int leastShots, const ShippedGames& play);

/// Finds a take that a person plays well and the shots to give it. Throws if there is none.
Tuning Tune(const Workshop& workshop, const Slot& slot);

} // namespace Lumo::Levels
