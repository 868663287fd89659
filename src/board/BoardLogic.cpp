/*
 * Plays the turn that the rules have planned. A shot is resolved once, one frame after the launch,
 * into `m_Plan`, and the later steps use that plan up: the sway, the pops, then the drops. Pops
 * come before drops because `PopBalls` leaves its count in `m_PoppedCount`, and `DropBalls` uses
 * it to move the combos on. Scores and target progress are booked as a ball starts to go, while
 * `OnPoppingBall` waits for the end of its animation.
 */
#include "board/BoardLogic.h"

#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/balls/BaseBallView.h"
#include "board/balls/ITransformEndOfTurn.h"
#include "board/rules/BallsConfigure.h"
#include "board/rules/Blasts.h"
#include "board/rules/LevelData.h"
#include "core/Constants.h"
#include "core/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Pool.h"

#include <utility>

namespace Lumo
{
namespace
{

constexpr float SWAY_FORCE = 3;
/// The pops of one shot are highlighted when they score more than this.
constexpr int HIGHLIGHT_THRESHOLD = 50;
constexpr float HIGHLIGHT_DELAY = 0.7f;
/// Keeps the rounding of a planned time from costing a whole frame.
constexpr float TIME_TOLERANCE = 0.001f;

/// In the scene, every ball in the grid is a view.
BaseBallView* ViewOf(BallState* ball)
{
    // A null pointer stays null through the cast, which is how `BallAt` reports an empty cell.
    return static_cast<BaseBallView*>(ball);
}

std::vector<BaseBallView*> ViewsOf(const std::vector<BallState*>& balls)
{
    std::vector<BaseBallView*> views(balls.size());
    std::ranges::transform(balls, views.begin(), ViewOf);
    return views;
}

template <class Test>
BaseBallView* FindBottomBall(const BallGrid& grid, Test test)
{
    // Runs from the last cell towards the roof, so the first match is the lowest ball, and within
    // a row the one with the highest index.
    for (int cell = grid.Size() - 1; cell >= 0; --cell)
        if (BallState* ball = grid.At(cell); ball && test(*ball))
            return ViewOf(ball);
    return nullptr;
}

} // namespace

void BoardLogic::Configure(LevelData& levelData)
{
    m_State = BoardLogicState::IDLE;
    m_LevelData = &levelData;
    m_Rules = BoardRules(levelData, BallsConfigure::Shipped().ColorCount());
    m_Plan = {};
    m_ScoreSystem = {};
    m_GoalInspector = {levelData.targetBallType, levelData.targetBallAmount};
}

void BoardLogic::Reset()
{
    // The routines stop first, so that a suspended turn cannot wake up and work on views that the
    // grid has let go. The views are not returned to the pool here.
    StopAllRoutines();
    m_Rules.TakeAll();
    m_Plan = {};
    m_ScoresToCome.clear();
}

BaseBallView* BoardLogic::BallAt(int index) const
{
    return ViewOf(Grid().At(index));
}

std::vector<BaseBallView*> BoardLogic::BallViews() const
{
    return ViewsOf(Grid().Balls());
}

void BoardLogic::PutBall(int index, BaseBallView& ballView)
{
    m_Rules.Grid().Put(index, &ballView);
}

void BoardLogic::ReplaceBall(int ballIndex, BaseBallView& newBallView)
{
    if (BaseBallView* old = BallAt(ballIndex))
    {
        // The old view leaves the grid before it goes back to the pool, so the grid does not point
        // at a pooled ball. An empty cell is simply filled.
        m_Rules.Grid().Remove(*old);
        old->Despawn();
    }
    PutBall(ballIndex, newBallView);
    newBallView.Owner().SetLocalPosition(BoardScaler::Instance().GetBallPosByHexIndex(ballIndex));
}

void BoardLogic::EnableColliders(bool enable)
{
    for (BaseBallView* ball : BallViews())
        ball->EnableCollider(enable);
}

std::vector<int> BoardLogic::GetNeighboursByRound(int index, int roundIndex, bool onlyValidColumn) const
{
    return Grid().GetNeighboursByRound(index, roundIndex, onlyValidColumn);
}

int BoardLogic::GetBallIndexAfterShoot(int hittedBallIndex, Vec2 hitPoint, Vec2 hittedBallPos) const
{
    // The grid expects the hit relative to the centre of the ball: a hit at (3, 5) on a ball at
    // (2, 4) is passed on as (1, 1).
    return Grid().GetBallIndexAfterShoot(hittedBallIndex, hitPoint - hittedBallPos);
}

std::vector<int> BoardLogic::GetRandomColorBallsCanReward(int amount) const
{
    return m_Rules.GetRandomColorBallsCanReward(amount);
}

BaseBallView* BoardLogic::FindBottomBallByType(BallType type) const
{
    return FindBottomBall(Grid(), [type](const BallState& ball) { return ball.Type() == type; });
}

BaseBallView* BoardLogic::FindBottomBallByShield(ShieldType shieldType) const
{
    return FindBottomBall(Grid(), [shieldType](const BallState& ball) { return ball.Shield() == shieldType; });
}

std::vector<int> BoardLogic::PreviewBlast(BallType booster, int cell) const
{
    return m_Rules.PreviewBlast(booster, cell);
}

std::map<int, BallType> BoardLogic::GetDamagedPowerUpSpawn(BallType booster, int cell) const
{
    return Blasts::GetDamagedPowerUpSpawn(Grid(), booster, cell);
}

Vec2 BoardLogic::GetOffsetStartEndPositionExplodeByRocket() const
{
    // Measured between the centres of the first and the last row, so 5 rows would span 4 row
    // heights.
    return {0, (Constants::DAMAGED_BALL_AMOUNT_IN_VERTICAL_EXPLODING - 1) * BoardScaler::Instance().GetRowHeight()};
}

void BoardLogic::HandleBallsAfterShooting(const std::vector<BaseBallView*>& shootedBalls)
{
    StartRoutine(DoHandleBallsAfterShooting({shootedBalls.begin(), shootedBalls.end()}));
}

// The list is taken by value because the routine reads it after a wait, when the caller's list may
// be gone.
Routine BoardLogic::DoHandleBallsAfterShooting(std::vector<BallState*> shootedBalls)
{
    m_State = BoardLogicState::PROCESSING;
    // Whoever handles the launch in this frame still sees the board that was aimed at.
    co_await NextFrame();

    m_Plan = m_Rules.Resolve(shootedBalls);
    // Judged on the planned damage, before a single ball has popped, so listeners can prepare for
    // the win while the shot is still flying.
    if (m_GoalInspector.CheckIfReachGoalWithThoseBalls(m_Plan.DamagedBalls()))
        OnWaitingForWinning.Raise();
    if (m_Plan.IsMiss())
        OnMissedTheShot.Raise();
    // Set last: whoever waits for `IDLE` finds the plan complete and its events already raised.
    m_State = BoardLogicState::IDLE;
}

std::vector<BaseBallView*> BoardLogic::ShouldPopBalls() const
{
    // A copy, so a caller can keep the list while `PopBalls` or the giraffe empties the plan.
    return ViewsOf(m_Plan.pop);
}

std::vector<BaseBallView*> BoardLogic::ShouldDropBalls() const
{
    return ViewsOf(m_Plan.drop);
}

bool BoardLogic::WillPop(BallType type) const
{
    return std::ranges::count(m_Plan.pop, type, &BallState::Type) > 0;
}

void BoardLogic::SwayBalls(Vec2 hittedBallLocalPosition)
{
    // The list is emptied as it is read, so a second call in the same turn sways nothing.
    for (BallState* ball : std::exchange(m_Plan.sway, {}))
        ViewOf(ball)->SwayFrom(hittedBallLocalPosition, SWAY_FORCE);
}

void BoardLogic::PopBallByGiraffe(BaseBallView& damagedBall)
{
    // Taking the ball out of the plan first keeps `PopBalls` from popping and scoring it again,
    // and makes a second touch by the giraffe do nothing.
    if (std::erase(m_Plan.pop, &damagedBall) > 0)
        PopBall(damagedBall);
}

void BoardLogic::HandleGiraffePoppingCompleted()
{
    m_Rules.DropInsteadOfPopping(m_Plan);
}

Routine BoardLogic::PopBalls()
{
    const std::vector<BaseBallView*> balls = ShouldPopBalls();
    // The combos move on only after the drops, so every pop of the shot scores as the first.
    m_ScoresToCome.clear();
    // The spawn id is noted with the ball because the pool can hand the same view out again, and
    // the pointer alone would not show that.
    for (const BaseBallView* ball : balls)
        if (ball->ShowsScoreOf(ball->Damage().damageType))
            m_ScoresToCome.push_back({ball, BoardSpawner::Instance().pool->SpawnId(ball->Owner()),
                                      m_ScoreSystem.GetPoppingBallScore(ball->Stats())});
    // The planned times all count from this one start, so they do not add up: balls planned at 0.1
    // and 0.2 seconds are done by 0.2, not 0.3.
    const double start = Time::Now();
    int points = 0;
    std::optional<Rect> area;
    for (BaseBallView* ball : balls)
    {
        // A ball planned at 0.1 that is reached after 0.0995 seconds pops now, since 0.0995 is not
        // below 0.099.
        while (Time::Now() - start < ball->Damage().damageTime - TIME_TOLERANCE)
            co_await NextFrame();
        const Rect place = Rect::FromCenter(ball->Owner().Position(), ball->Size());
        // For the first ball the area is its own rectangle, and each later ball widens it.
        area = place.Union(area.value_or(place));
        points += PopBall(*ball);
    }

    // A score above the threshold needs at least one popped ball, so `area` holds a value here. A
    // shot worth exactly 50 is not highlighted.
    if (points > HIGHLIGHT_THRESHOLD)
        OnShowHighlightScore.Raise(float(points), area->Center(), HIGHLIGHT_DELAY);
    // Kept for `DropBalls`, which passes it to the combos.
    m_PoppedCount = int(balls.size());
    m_Plan.pop.clear();
}

int BoardLogic::PopBall(BaseBallView& ball)
{
    // Read before `AddScore`, and the same number is added, shown by the ball and returned for the
    // highlight.
    const int points = m_ScoreSystem.GetPoppingBallScore(ball.Stats());
    AddScore(float(points));
    CountTowardTarget(ball);
    ball.Pop(points, ball.Damage().damageType, Guarded(*this, [this, &ball] {
                 SoundManager::Instance().PlayBallPopping();
                 ReportGone(ball);
             }));
    return points;
}

std::vector<BoardLogic::ComingScore> BoardLogic::ComingScores() const
{
    std::vector<ComingScore> scores;
    for (const ScoreToCome& coming : m_ScoresToCome)
        // A ball shows its number as it goes back to the pool.
        if (BoardSpawner::Instance().pool->SpawnId(coming.ball->Owner()) == coming.spawnId)
            scores.push_back({coming.ball->Owner().Position(), coming.points});
    return scores;
}

void BoardLogic::DropBalls(float dropPositionY, float droppingDuration)
{
    for (BaseBallView* ball : ShouldDropBalls())
    {
        // What the giraffe missed drops instead, and shows no number.
        std::erase_if(m_ScoresToCome, [ball](const ScoreToCome& coming) { return coming.ball == ball; });
        const int points = m_ScoreSystem.GetDroppingBallScore(ball->Stats());
        AddScore(float(points));
        // A ball that was uncovered and then dropped gets fresh damage of type `DROP` and is not
        // counted toward the target; other balls keep their damage and are counted. This has to
        // happen before `Drop`, because the type is read again when the ball is reported as gone.
        if (m_Plan.IsUncoveredThenDropped(*ball))
            ball->Damage() = {.damageType = DamageType::DROP};
        else
            CountTowardTarget(*ball);
        ball->Drop(dropPositionY, droppingDuration, points, Guarded(*this, [this, ball] { ReportGone(*ball); }));
    }

    // Only now do the combos move on, so that a dropped baby is worth the same as one popped by the same shot.
    m_ScoreSystem.HandlePoppingCombo(std::exchange(m_PoppedCount, 0));
    m_ScoreSystem.HandleDroppingCombo(int(m_Plan.drop.size()));
    m_Plan.drop.clear();
    m_Plan.uncoveredThenDropped.clear();
}

void BoardLogic::ResetBallPropertiesInBoard()
{
    // Covers just the balls that stay in the grid. It has to wait until the pops and drops are
    // over, as they read the damage for their times and types.
    for (BallState* ball : Grid().Balls())
        ball->Damage().Reset();
}

std::vector<ITransformEndOfTurn*> BoardLogic::TransformableBalls() const
{
    std::vector<ITransformEndOfTurn*> balls;
    // The interface is not part of every ball, so the cast yields null for those that do not
    // change, and they are left out.
    for (BaseBallView* ball : BallViews())
        if (auto* transformable = dynamic_cast<ITransformEndOfTurn*>(ball))
            balls.push_back(transformable);
    return balls;
}

void BoardLogic::HandleWin()
{
    // Replaces the whole plan, so no pop or sway of the last shot is left. The balls leave the
    // grid at once but stay on screen until `DropBalls` is called.
    m_Plan = {.drop = m_Rules.TakeAll()};
}

void BoardLogic::AddScore(float score)
{
    m_ScoreSystem.AddScore(score);
    OnChangeScore.Raise(m_ScoreSystem.CurrentScore());
}

int BoardLogic::GetCurrentGainedStars() const
{
    return StarsFor(m_ScoreSystem.CurrentScore());
}

int BoardLogic::StarsFor(float score) const
{
    if (!m_LevelData)
        return 0;
    // A goal has to be beaten, not just met: with goals of 100, 200 and 300, a score of 200 gives
    // one star.
    return int(std::ranges::count_if(m_LevelData->goalPointArray, [score](int goal) { return score > float(goal); }));
}

void BoardLogic::CountTowardTarget(const BaseBallView& ball)
{
    if (m_GoalInspector.CheckIfBeTargetBall(ball))
        OnGotTargetBall.Raise(ball.Type(), m_GoalInspector.CollectedAmount(), ball.Owner().Position());
}

void BoardLogic::ReportGone(const BaseBallView& ball) const
{
    OnPoppingBall.Raise(ball.Type(), ball.Subtype(), ball.Damage().damageType, ball.Owner().Position());
}

} // namespace Lumo
