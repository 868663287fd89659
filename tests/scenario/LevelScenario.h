#pragma once

#include "core/SceneNames.h"
#include "engine/scene/Scenes.h"
#include "scenario/BoardScenario.h"

namespace Lumo
{

/// A level with prices of its own, so that tuning the shipped economy breaks no test, and the ways between levels and
/// the map.
///
/// Going on costs 11 coins for 2 balls (or a video for 1), then 23 for 4. The bag comes at 3 shots: 14 coins for 10.
class LevelScenario : public BoardScenario
{
protected:
    LevelScenario();

    /// The first ball, shot into `WinningCell`, frees the only baby.
    static LevelData OneShotWins(int shots);
    static int WinningCell() { return Cell(2, 5); }
    /// No shot wins it.
    static LevelData Hopeless(int shots);
    /// Ships a level that `OneShotWins`, with 5 shots.
    void ShipEasyLevel(std::string_view name);

    void Miss();
    /// Presses a button of the popup on show, and waits until that popup has gone.
    void Choose(std::string_view button);
    void GiveUp();

    /// Until the map can be dragged, and the first of the popups that greet the player has had time to come.
    void AwaitMap(std::string_view scene = SceneNames::MAP);
    /// Opens the main map, as `AwaitMap`.
    void VisitMap();
    /// From the level's popup to the end scene.
    void WinFromThePopup();
    /// From the end scene to that map.
    void GoOn(std::string_view scene = SceneNames::MAP);

    static int CountBalls(BallType type);
    int Shots() { return State()["level"]["shots"].Int(); }
    int Gold() { return Setting("gold").Int(); }
};

} // namespace Lumo
