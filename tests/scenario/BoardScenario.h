#pragma once

#include "board/BoardLogic.h"
#include "board/BoardManager.h"
#include "levels/LevelText.h"
#include "scenario/ScenarioTest.h"

#include <map>

namespace Lumo
{

/// Plays a board drawn in the notation of `LevelText`, in the real level scene.
class BoardScenario : public ScenarioTest
{
protected:
    /// Far beyond every lesson and event.
    static constexpr int LEVEL = 9001;

    /// With plenty of shots and a target out of reach. `queue` has a colour's letter for each of the first balls.
    static LevelData Draw(std::string_view picture, std::string_view queue = {});
    /// For a player who runs low on shots, and is not to be interrupted.
    void SkipTheBagsLesson() { Do(R"(set {"save_has_shows_more_moves_before": 1})"); }
    /// Puts the level in front of the shipped one of that file name, as "level_3".
    void Ship(std::string_view name, LevelData level);
    /// Until the scene has begun to show it, as level `LEVEL`.
    void Load(LevelData level);
    /// Until the first turn.
    void Open(LevelData level);

    static Board::BoardManager& TheBoard();
    static BoardLogic& Logic() { return *TheBoard().logic; }
    static int Score() { return int(Logic().ScoreHandler().CurrentScore()); }
    /// The cell of that word of that row of the picture.
    static int Cell(int row, int word) { return row * Logic().Cols() + 2 * word + row % 2; }

    /// Shoots by touch, and returns while the ball is in the air.
    void Launch(float degrees);
    void LaunchInto(int cell);
    /// Until the next turn, or the decision that there is none.
    void FinishTurn();
    void ShootInto(int cell);

    /// Between turns: every ball hangs; grid, views and colliders agree; the pool holds no view twice.
    void ExpectBoardInOrder();

private:
    /// When each view that is leaving the board was first seen outside the grid, by its spawn id.
    std::map<std::uint64_t, double> m_LeavingSince;
};

} // namespace Lumo
