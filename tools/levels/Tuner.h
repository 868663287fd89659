#pragma once

#include "driver/bot/Bot.h"
#include "levels/Workshop.h"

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
/// What a person's wins should come to, as a share of the games.
int TargetPercent(LevelClass kind);
/// The least and the most share of a person's wins that are fair, on the games that tune a level.
std::pair<int, int> FairPercents(LevelClass kind);

/// Whether a person's games make a fair level: won about as often as its class should be.
bool IsFair(const Slot& slot, const Tuning& tuning);

/// Finds a take that a person plays well and the shots to give it. Throws if there is none.
Tuning Tune(const Workshop& workshop, const Slot& slot);

} // namespace Lumo::Levels
