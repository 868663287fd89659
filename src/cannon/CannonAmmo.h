#pragma once

#include "board/rules/BallType.h"
#include "cannon/ammo/ColorPicker.h"
#include "combo/PowerUpType.h"
#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <deque>
#include <span>
#include <string_view>
#include <vector>

namespace Lumo
{

class BaseBallView;
class GameManager;
struct BallStats;

/// How a queued ball came into the queue.
enum class BallUsageType
{
    NORMAL,
    REWARD,
    BUY
};

namespace Board
{
class BoardManager;
}

namespace Cannon
{

class AmmoBox;

enum class AmmoState
{
    EMPTY = 0,
    /// Balls are changing places: nothing may fire, swap or be loaded.
    RELOADING = 1,
    AVAILABLE = 3
};

/// The shots left, the queue of the next balls (slot 0 is loaded), and the power-up ball that may ride on top of it.
class CannonAmmo final : public BaseBehaviour
{
public:
    Ref<AmmoBox> box;
    /// The swap arrows.
    Ref<Object> reloadButtonTransform;
    /// Where the shots left at a win are fired from.
    Ref<Object> queueBallSpawnPos;
    /// The anchor of each slot.
    std::vector<Ref<Object>> ammoPositions;

    Event<> OnAmmoChanged;
    Event<const BallStats&> OnLoadedBall;
    Event<Object&> OnRewardedLongAim;
    Event<Object&> OnRewardedSwap3Balls;
    Event<Object&, BallType> OnRewardedBoosterByChest;

    void Init(GameManager& manager);
    void SpawnBallQueue();

    AmmoState State() const { return m_State; }
    Object& BoxTransform() const;

    // The count

    int BallAmount() const { return m_BallAmount; }
    void AddBalls(int count);
    /// Unlike `AddBalls`, leaves the queue's balls on show until the next reload.
    void RemoveBalls(int count);
    void HighlightBox();

    // The queue

    int QueueLength() const { return int(m_Queue.size()); }
    BaseBallView* QueuedBall(int slot) const;
    /// None from a shot until the reload after it.
    BaseBallView* LoadedBall() const { return QueuedBall(0); }
    /// The power-up ball if there is one, else the loaded ball.
    BaseBallView* BallToFire() const;
    /// Gives up `BallToFire`. A loaded ball under a power-up ball is used up with it.
    BaseBallView* TakeBallToFire();
    void Reload();
    void SwapAmmo();
    /// Replaces the queued balls whose colour has left the board.
    void HandleValidColorBallInQueue();
    void HideAllBalls();
    /// Sizes and places the balls again, after the board has measured a screen of a new shape. Between turns.
    void FitBoard();

    // Colours

    int GetRandomColorBall();
    void UpdateColorProbability(std::span<const int> edgeColors);

    // Power-ups and boosters

    BaseBallView* PowerUpBall() const;
    bool CanUsePowerUp(PowerUpType type) const;
    void UsePowerUp(PowerUpType type);
    void UseRainbow();
    void UseGiraffe();
    void UseTripleSwapBall();
    /// Puts a bought booster ball in the loaded ball's place or, the second time, takes it out again.
    void UseBooster(BallType type);

    // Rewards that fly in

    void RewardBoosterByCombo(BaseBallView& booster, Callback onLoaded);
    void RewardBoosterByChest(BallType type, Vec2 from, Callback onLoaded);
    void RewardLongAimBooster(Vec2 from, Vec2 to, Callback onArrived);
    void RewardSwap3BallsBooster(Vec2 from, Vec2 to, Callback onArrived);

private:
    static constexpr int USUAL_SLOTS = 2;
    static constexpr int TRIPLE_SWAP_SLOTS = 3;

    struct Slot
    {
        Ref<BaseBallView> ball;
        /// The ball that a bought booster ball hides.
        Ref<BaseBallView> backup;
        BallUsageType usage = BallUsageType::NORMAL;
    };

    BaseBallView& SpawnBall(BallType type, Vec2 localPosition, float scale);
    static void Discard(Ref<BaseBallView>& ball);
    BallType NextBallType();
    Vec2 Anchor(int slot) const;
    void FillSlot(int slot);
    void FillSlot(int slot, BallType type);
    void ResizeBallQueue(int length);
    void ShowBallsLeft();
    void UpdateBallInventory();
    void SetBallAmount(int amount);

    Routine DoReload();
    Routine DoSwapAmmo();
    void MoveBallsForward();
    static void MoveCurve(Object& ball, Vec2 target, bool overTheTop);
    void SortAsIfTurned();
    void TurnQueue();
    void AnnounceLoadedBall();
    std::span<const int> BoardColors() const;

    void LoadPowerUpBall(BallType type);
    void ReplacePowerUpBall(BallType type);
    void LoadReward(BaseBallView& ball);
    void FinishLoadingReward(Callback onLoaded);
    void FlyRewardIcon(std::string_view path, Vec2 from, Vec2 to, Event<Object&>& arrived, Callback onArrived);

    Ref<Board::BoardManager> m_Board;
    AmmoState m_State = AmmoState::AVAILABLE;
    int m_BallAmount = 0;
    std::vector<Slot> m_Queue;
    Ref<BaseBallView> m_PowerUpBall;
    bool m_UsingTripleSwapBall = false;
    ColorPicker m_Colors;
    std::deque<BallType> m_PreloadedBoosters;
};

} // namespace Cannon
} // namespace Lumo
