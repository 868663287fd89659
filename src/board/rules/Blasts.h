#pragma once

#include "board/rules/BallType.h"

#include <map>
#include <vector>

namespace Lumo
{

class BallGrid;
class BallState;

/// The shapes and timing of the boosters' blasts. They depend on the grid's size alone, never on what it holds.
namespace Blasts
{

/// A cell that a blast reaches, that many seconds after its booster fires.
struct Hit
{
    int cell;
    float delay;
    DamageType type;
};

/// True for every kind that fires when it is shot, touched or blasted.
bool IsBooster(BallType type);
bool CheckIfBallCanPopByBooster(const BallState* ball);
/// How the booster itself pops.
DamageType OwnDamage(BallType booster);

/// The cells that a booster reaches from that cell, some of them twice. The rainbow has no shape: it follows colours.
std::vector<Hit> Pattern(const BallGrid& grid, BallType booster, int cell);

/// Where a combined booster shows its single boosters as it fires; empty for one that shows them in its own cell.
std::map<int, BallType> GetDamagedPowerUpSpawn(const BallGrid& grid, BallType booster, int cell);

} // namespace Blasts
} // namespace Lumo
