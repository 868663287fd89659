/*
 * At the end of a turn the egg looks for the nearest free cell, creates a colour ball for it and
 * plays the laying animation. The new ball belongs to the board's logic from the start, while its
 * object is still growing and moving out of the shell. IsTransforming() stays true until the ball
 * has landed.
 */
#include "board/balls/transforming/EggBallView.h"

#include "board/BoardLogic.h"
#include "board/BoardManager.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/balls/BallCharacters.h"
#include "board/rules/BallsConfigure.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonManager.h"
#include "core/Logger.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{
namespace
{

/// The rings that are searched for a free cell.
constexpr int ROUND_LEVEL_LIMIT = 3;
/// How far from the egg's centre a new ball appears.
constexpr float MOUTH_DISTANCE = 0.5f;
constexpr float OPEN_TIME = 0.2f;
constexpr float GROW_TIME = 0.6f;
constexpr float RIGHTING_TIME = 0.3f;

} // namespace

void EggBallView::ConfigureTexture()
{
    BaseBallView::ConfigureTexture();
    m_state = State::IDLE;
    character->Owner().SetLocalRotation(0);
    // Laying a ball turns the shell upright again but leaves it mirrored, so the mirroring is
    // undone here.
    character->characterAnimation->SetFlipped(false);
    character->Configure();
    character->AnimateLoop(character->idleAnimation);
}

void EggBallView::HandleTransform()
{
    const BoardLogic& logic = *BoardSpawner::Instance().logic;
    // The egg may have left the board before its turn to transform comes.
    if (!logic.BallAt(Cell()))
        return Logger::d("Ball: {} has removed", Owner().Name());
    if (!BoardScaler::Instance().CheckIfBallIsInVisibleZone(Cell()))
        return;

    if (const auto cell = FindFreeCell(logic))
        AnimateSpawnBall(*cell);
}

std::optional<int> EggBallView::FindFreeCell(const BoardLogic& logic) const
{
    // Rings are tried from the inside out, so a free cell in ring 1 beats any in ring 2. If all
    // three rings are full, no ball is laid this turn.
    for (int ring = 1; ring <= ROUND_LEVEL_LIMIT; ++ring)
        for (const int cell : logic.GetNeighboursByRound(Cell(), ring, true))
            if (!logic.BallAt(cell))
                return cell;
    return std::nullopt;
}

void EggBallView::AnimateSpawnBall(int cell)
{
    if (BaseBallView* ball = SpawnBall(cell))
        StartRoutine(DoAnimateSpawnBall(ball));
}

BaseBallView* EggBallView::SpawnBall(int cell) const
{
    const int color = CurrentBoard()->cannon->ammo->GetRandomColorBall();
    const auto stats = BallsConfigure::Shipped().GetBallByType(BallType::ColorBall, color);
    // A colour missing from the catalogue yields no ball, and AnimateSpawnBall then does nothing.
    if (!stats)
        return nullptr;

    BoardSpawner& spawner = BoardSpawner::Instance();
    BaseBallView& ball = spawner.SpawnBallInCell(*stats, cell);
    // Shots must not hit the ball while it is on its way; DoAnimateSpawnBall turns the collider on
    // again.
    ball.EnableCollider(false);
    // Claims the cell before the animation starts, so another egg searching in the same turn finds
    // it taken.
    spawner.logic->PutBall(cell, ball);
    return &ball;
}

Routine EggBallView::DoAnimateSpawnBall(Ref<BaseBallView> ball)
{
    m_state = State::SPAWNING;
    const Vec2 target = ball->PositionInBoard();
    const Vec2 direction = Normalized(target - Owner().LocalPosition());
    ball->Owner().SetLocalScale(0);
    ball->Owner().SetLocalPosition(Owner().LocalPosition() + direction * MOUTH_DISTANCE);
    // Draws the ball in front of the egg while it comes out.
    ball->ConfigureBallSortingOrder(boardOrder + 1, false);
    // The shell opens to the left; mirrored, it can face the right without standing on its head.
    const bool facesRight = direction.x > 0;
    character->characterAnimation->SetFlipped(facesRight);
    // For a target to the left the opposite direction is used, because the unturned shell already
    // faces left: a target at 240 degrees turns it by 60. Straight up or down counts as left.
    character->Owner().SetLocalRotation(AngleOf(facesRight ? direction : -direction));
    character->AnimateSpawn();
    co_await Seconds(OPEN_TIME);

    // Growth and move last equally long, so waiting for the move covers both.
    ball->DoScale(1, GROW_TIME);
    co_await Tweens::LocalMove(ball->Owner(), target, GROW_TIME);

    ball->EnableCollider(true);
    ball->ConfigureBallInBoard();
    // Not awaited: the egg is IDLE again while the shell is still turning upright.
    Tweens::Rotate(character->Owner(), 0, RIGHTING_TIME).SetEase(Ease::OutBack);
    m_state = State::IDLE;
}

} // namespace Lumo
