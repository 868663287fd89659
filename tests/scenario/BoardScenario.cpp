/*
 * Plays drawn boards in the running game. A level is written out as JSON, started by a driver
 * command, and then driven by shots until a turn has ended. Open builds on Load, and ShootInto
 * joins LaunchInto and FinishTurn, so a test can stop between the two while the ball flies.
 * ExpectBoardInOrder compares the grid with views, colliders and pool. It holds only between
 * turns, and it keeps times in m_LeavingSince from one call to the next.
 */
#include "scenario/BoardScenario.h"

#include "board/BaseCollider.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/balls/BaseBallView.h"
#include "board/rules/LevelJsonParser.h"
#include "cannon/aim/AimPath.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "level/GameManager.h"

namespace Lumo
{
namespace
{

using Board::BoardState;

constexpr float CLOSE = 0.01f;
/// Longer than the longest pop.
constexpr double SECONDS_TO_LEAVE = 4;

/// The middle of the widest fan of angles that land in the cell.
float AngleInto(int cell, const BoardLogic& logic)
{
    constexpr float STEP = 0.1f;
    std::optional<float> best;
    float widest = 0;
    float width = 0;
    // Neighbouring angles that land in the cell add up to one fan, and a miss sets its width back
    // to 0. With hits from about 80.0 to 80.4 the width is 0.5 at the last of them, and the best
    // angle becomes 80.4 - 0.25 = 80.15, well away from both edges. Of two equally wide fans the
    // first stays.
    for (float angle = Cannon::MIN_AIM_ANGLE; angle <= Cannon::MAX_AIM_ANGLE; angle += STEP)
    {
        const auto path =
            Cannon::AimDirectionHandler::Calculate(BoardScaler::Instance().GetCannonPosition(), DirectionAt(angle));
        width = path && path->LandingCell(logic) == cell ? width + STEP : 0;
        if (width > widest)
            std::tie(widest, best) = std::pair(width, angle - width / 2);
    }
    if (!best)
        throw DriverError(fmt::format("No shot lands in cell {}", cell));
    return *best;
}

// An ASSERT that fails here ends the checks of this ball only, and the caller goes on to the next
// one.
void ExpectInItsCells(const BaseBallView& ball, const BoardLogic& logic)
{
    const BoardScaler& scaler = BoardScaler::Instance();
    SCOPED_TRACE(fmt::format("{} in cell {}", NameOf(ball.Type()), ball.Cell()));
    ASSERT_TRUE(ball.Owner().IsActive() && ball.body->IsActive());
    EXPECT_EQ(ball.Owner().Parent(), scaler.ballContainer.Get());
    EXPECT_LT(Distance(ball.Owner().LocalPosition(), scaler.GetGroupRectByHexIndex(ball.IndexGroup()).Center()), CLOSE);
    EXPECT_LT(Distance(ball.Owner().LocalScale(), {1, 1}), CLOSE);
    EXPECT_FALSE(ball.Damage().IsPlanned());

    // A ball may cover several cells, and has one collider for each of them.
    ASSERT_EQ(ball.Colliders().size(), ball.IndexGroup().size());
    for (const BaseCollider* collider : ball.Colliders())
    {
        EXPECT_EQ(logic.BallAt(collider->BallIndex()), &ball);
        EXPECT_TRUE(collider->shape->IsLive());
        EXPECT_LT(Distance(collider->Owner().Position(), scaler.GetBallWorldPosByHexIndex(collider->BallIndex())),
                  CLOSE);
    }
}

// Compares the views that hang below the pool, by template, with the number the pool believes
// idle. A view noted as idle twice still has one place in the tree, so the pool's number would be
// the higher one.
void ExpectNoViewTwiceIn(const Pool& pool)
{
    std::map<std::string, int> idle;
    for (const BaseBallView* view : pool.Owner().GetAllInChildren<BaseBallView>())
    {
        EXPECT_FALSE(pool.IsSpawned(view->Owner()));
        ++idle[view->Owner().Source()->Path()];
    }
    for (const auto& [path, count] : idle)
        EXPECT_EQ(pool.IdleCount(Templates::Get(path)), count) << path;
}

} // namespace

LevelData BoardScenario::Draw(std::string_view picture, std::string_view queue)
{
    LevelData level = LevelText::Read(picture);
    level.availableBallAmount = 99;
    level.targetBallAmount = 999;
    level.bearFill = level.frogFill = level.rabbitFill = level.woodpeakerFill = 0.25f;
    // Each letter is read as a picture of one ball, so the queue takes the same letters as the
    // board, and a letter has to stand for a ball.
    for (const char letter : queue)
        level.ballColorsInQueue.push_back(LevelText::Read({&letter, 1}).ballArray[0]->stats.subtype);
    return level;
}

void BoardScenario::Ship(std::string_view name, LevelData level)
{
    data.Write(fmt::format("Levels/{}.json", name), LevelJsonParser::WriteLevel(level));
}

void BoardScenario::Load(LevelData level)
{
    Ship(fmt::format("level_{}", LEVEL), std::move(level));
    // The times belong to views of the board before, and must not count against this one.
    m_LeavingSince.clear();
    Do(fmt::format("level {}", LEVEL));
    // The instance is tested first because TheBoard dereferences it.
    Player().Until("the level to be laid out",
                   [] { return GameManager::s_Instance && TheBoard().State() > BoardState::StartUp; });
}

void BoardScenario::Open(LevelData level)
{
    Load(std::move(level));
    Do("until aiming");
}

Board::BoardManager& BoardScenario::TheBoard()
{
    return *GameManager::s_Instance->board;
}

void BoardScenario::Launch(float degrees)
{
    Do(fmt::format("shoot {}", degrees));
    Player().Until("the shot to leave", [] { return TheBoard().State() != BoardState::Aiming; }, 1);
}

void BoardScenario::LaunchInto(int cell)
{
    Launch(AngleInto(cell, Logic()));
}

void BoardScenario::FinishTurn()
{
    Player().Until("the turn to end", [] { return TheBoard().State() == BoardState::WaitingForNextTurn; });
    Player().Step(2);
}

void BoardScenario::ShootInto(int cell)
{
    LaunchInto(cell);
    FinishTurn();
}

void BoardScenario::ExpectBoardInOrder()
{
    const BoardSpawner& spawner = BoardSpawner::Instance();
    EXPECT_EQ(Logic().Rules().FindDropBalls(), std::vector<int>());
    for (const BaseBallView* ball : Logic().BallViews())
        ExpectInItsCells(*ball, Logic());

    // The other direction of the check above: a collider left live after its ball has gone is
    // found only by starting from the colliders.
    for (const BaseCollider* collider : Scenes::FindAll<BaseCollider>())
        if (collider->shape->IsLive() && collider->BallIndex() >= 0)
            EXPECT_EQ(Logic().BallAt(collider->BallIndex()), collider->RootBallView()) << collider->BallIndex();

    for (const BaseBallView* view : Scenes::FindAll<BaseBallView>())
    {
        if (Logic().BallAt(view->Cell()) == view || view->Cell() < 0)
            continue;
        // The first sighting stays, since emplace does not replace an entry. A view first seen
        // outside the grid at 10 s and still there at 14.5 s fails, as 4.5 is over 4. The spawn
        // id, not the view, is the key, so a pooled view that is used again gets a new time.
        const double since = m_LeavingSince.emplace(spawner.pool->SpawnId(view->Owner()), Time::Now()).first->second;
        EXPECT_LT(Time::Now() - since, SECONDS_TO_LEAVE)
            << "a ghost " << NameOf(view->Type()) << " of cell " << view->Cell();
    }
    ExpectNoViewTwiceIn(*spawner.pool);
}

} // namespace Lumo
