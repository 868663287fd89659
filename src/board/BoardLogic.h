#pragma once

#include "board/rules/BoardRules.h"
#include "board/rules/GoalInspector.h"
#include "board/rules/ScoreSystem.h"
#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"

#include <map>
#include <vector>

namespace Lumo
{

class BaseBallView;
class ITransformEndOfTurn;

enum class BoardLogicState
{
    IDLE,
    PROCESSING
};

/// The board in the scene: it hands each shot to the `BoardRules`, plays their plan out on the ball views, and keeps
/// the score and the count of the target.
class BoardLogic : public BaseBehaviour
{
public:
    /// The new total.
    Event<float> OnChangeScore;
    /// The points of one shot's pops, their middle, and the seconds to wait before showing them.
    Event<float, Vec2, float> OnShowHighlightScore;
    /// A ball has finished popping, or has landed: kind, subtype, damage, position.
    Event<BallType, int, DamageType, Vec2> OnPoppingBall;
    /// Its kind, the number collected so far, and its position.
    Event<BallType, int, Vec2> OnGotTargetBall;
    /// The shot in the air is going to reach the target.
    Event<> OnWaitingForWinning;
    Event<> OnMissedTheShot;

    /// Starts a level with an empty grid. The level outlives the board.
    void Configure(LevelData& levelData);
    /// Stops the turn and lets go of every view.
    void Reset();

    BoardLogicState State() const { return m_State; }
    LevelData& LevelInfo() const { return *m_LevelData; }
    const BoardRules& Rules() const { return m_Rules; }

    // The grid

    const BallGrid& Grid() const { return m_Rules.Grid(); }
    int Rows() const { return Grid().Rows(); }
    int Cols() const { return Grid().Cols(); }
    /// None for an empty cell, and for one outside the grid.
    BaseBallView* BallAt(int index) const;
    /// Each ball once, from the top.
    std::vector<BaseBallView*> BallViews() const;
    /// Adds rows when the cell lies below the last one.
    void PutBall(int index, BaseBallView& ballView);
    /// Returns the cell's old view to the pool, and moves the new one to its place.
    void ReplaceBall(int ballIndex, BaseBallView& newBallView);
    void EnableColliders(bool enable);

    std::vector<int> GetNeighboursByRound(int index, int roundIndex, bool onlyValidColumn = false) const;
    /// The cell in which a shot settles that hits that collider at that world point; negative when there is none.
    int GetBallIndexAfterShoot(int hittedBallIndex, Vec2 hitPoint, Vec2 hittedBallPos) const;
    std::vector<int> GetRandomColorBallsCanReward(int amount) const;
    BaseBallView* FindBottomBallByType(BallType type) const;
    BaseBallView* FindBottomBallByShield(ShieldType shieldType) const;

    // Blasts

    /// The cells that a booster would reach from a cell, empty ones included. Changes nothing.
    std::vector<int> PreviewBlast(BallType booster, int cell) const;
    /// Where a combined booster shows its single boosters as it fires; empty for one that shows them in its own cell.
    std::map<int, BallType> GetDamagedPowerUpSpawn(BallType booster, int cell) const;
    /// How far a rocket flies.
    Vec2 GetOffsetStartEndPositionExplodeByRocket() const;

    // A turn, in order

    /// Plans the turn while the balls are still in the air; the state is `PROCESSING` until that is done.
    void HandleBallsAfterShooting(const std::vector<BaseBallView*>& shootedBalls);
    std::vector<BaseBallView*> ShouldPopBalls() const;
    std::vector<BaseBallView*> ShouldDropBalls() const;
    bool CheckIfContainsMagicBall() const { return WillPop(BallType::MagicBall); }
    bool CheckIfContainsDarkBall() const { return WillPop(BallType::DarkPowerBall); }
    bool CheckIfContainsDeathBall() const { return WillPop(BallType::DeathBall); }
    bool CheckIfLostComboByClockBall() const { return m_Plan.lostComboByClockBall; }
    void SwayBalls(Vec2 hittedBallLocalPosition);
    /// Ignores a ball that is not planned to pop.
    void PopBallByGiraffe(BaseBallView& damagedBall);
    /// What the giraffe has missed will drop.
    void HandleGiraffePoppingCompleted();
    /// Ends as the last ball begins to pop.
    Routine PopBalls();
    /// A number that a ball of this shot is still to show where it pops.
    struct ComingScore
    {
        Vec2 position;
        int points;
    };
    /// Those of the balls that are planned to pop and have not yet shown theirs, so that the numbers shown first leave
    /// them room.
    std::vector<ComingScore> ComingScores() const;
    void DropBalls(float dropPositionY, float droppingDuration);
    void ResetBallPropertiesInBoard();
    /// The balls that change at the end of the turn, from the top.
    std::vector<ITransformEndOfTurn*> TransformableBalls() const;
    /// Plans to drop every ball that is left.
    void HandleWin();

    // Score and target

    const ScoreSystem& ScoreHandler() const { return m_ScoreSystem; }
    const GoalInspector& GoalHandler() const { return m_GoalInspector; }
    void AddScore(float score);
    int GetCurrentGainedStars() const;
    /// The stars that the score would give.
    int StarsFor(float score) const;
    int TargetSavedAmount() const { return m_GoalInspector.CollectedAmount(); }
    bool DidReachFinalTarget() const { return m_GoalInspector.DidReachFinalTarget(); }

private:
    Routine DoHandleBallsAfterShooting(std::vector<BallState*> shootedBalls);
    bool WillPop(BallType type) const;
    int PopBall(BaseBallView& ball);
    void CountTowardTarget(const BaseBallView& ball);
    void ReportGone(const BaseBallView& ball) const;

    BoardLogicState m_State = BoardLogicState::IDLE;
    LevelData* m_LevelData = nullptr;
    BoardRules m_Rules;
    ShotPlan m_Plan;
    ScoreSystem m_ScoreSystem;
    GoalInspector m_GoalInspector;
    int m_PoppedCount = 0;
    /// A ball of this shot's pops, until it has shown its number and gone back to the pool.
    struct ScoreToCome
    {
        const BaseBallView* ball;
        std::uint64_t spawnId;
        int points;
    };
    std::vector<ScoreToCome> m_ScoresToCome;
};

} // namespace Lumo
