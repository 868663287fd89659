#pragma once

#include "driver/Driver.h"
#include "shell/TempFolder.h"

/// What the player does while the game is measured.
namespace Lumo::Budgets
{

/// The game of a player who has won every level but the last.
struct Veteran
{
    Veteran();

    TempFolder profile;
    Driver driver;
};

/// A stretch of play, and the way to it.
struct Play
{
    void (*arrive)(Driver&);
    void (*perform)(Driver&);
};

/// All four power-ups in one ball, shot after shot, into the level that has the most balls.
extern const Play BIGGEST_BLASTS;
/// From the top of the map down.
extern const Play FLINGS;

int LevelCount();
int FullestLevel();
/// With nothing in the way: the popups that greet the player are closed.
void OpenMap(Driver& driver);

} // namespace Lumo::Budgets
