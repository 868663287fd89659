/*
 * Builds a board in the constructor and offers short ways to look up, spawn and follow balls.
 * Content is registered first, then the scene is assembled, and the scaler and spawner are
 * initialized last, so a test body can spawn straight away.
 */
#pragma once

#include "app/Game.h"
#include "board/BoardLayout.h"
#include "board/BoardManager.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/balls/BaseBallView.h"
#include "board/rules/BallsConfigure.h"
#include "board/rules/LevelData.h"
#include "engine/scene/Pool.h"
#include "support/ServicesTest.h"

namespace Lumo
{

/// An empty board of 11 balls a row, with no level and no cannon around it.
class BallsTest : public ServicesTest
{
public:
    BallsTest()
    {
        RegisterContent();
        Object& scene = Scenes::NewObject("Scene");
        board = Board::BuildBoard(scene, scene.AddChild("Camera"), scene.AddChild("Cannon", {0, -9}));
        scene.FinishAssembly();
        board->scaler->Initialize(21);
        board->spawner->Initialize(LevelData(1, 21));
    }

    static BallStats Record(BallType type, int subtype = 0, ShieldType shield = ShieldType::None)
    {
        // `value()` throws when the catalogue has no such record, so a wrong combination cannot
        // pass unnoticed.
        return BallsConfigure::Shipped().GetBallByType(type, subtype, shield).value();
    }
    // The cell is the same for each spawn, so balls that are out together share a place.
    BaseBallView& Spawn(const BallStats& stats) const { return board->spawner->SpawnBallInCell(stats, 10); }
    // Out means out of the pool, that is, in use on the board.
    bool IsOut(const BaseBallView& ball) const { return board->spawner->pool->IsSpawned(ball.Owner()); }

    Ref<Board::BoardManager> board;
};

} // namespace Lumo
