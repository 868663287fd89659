/*
 * Keeps the cannon's shot count and the queue of balls waiting to be fired, with the loaded ball
 * in slot 0. `Init` has to come before `SpawnBallQueue`, since it sets up the slots and the colour
 * picker. Reloading and swapping are routines in two halves: the balls hop forward on screen
 * first, and `TurnQueue` rotates the slots at the end. Meanwhile the `RELOADING` state keeps a
 * second turn from starting and the queue from being resized.
 */
#include "cannon/CannonAmmo.h"

#include "board/BoardManager.h"
#include "board/BoardSpawner.h"
#include "board/balls/BaseBallView.h"
#include "board/rules/BallsConfigure.h"
#include "board/rules/LevelData.h"
#include "cannon/ammo/AmmoBox.h"
#include "core/GameConfigures.h"
#include "core/LayerOrderContants.h"
#include "core/Logger.h"
#include "core/Utils.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/Particles.h"
#include "level/GameManager.h"

#include <algorithm>

namespace Lumo::Cannon
{
namespace
{

// One drawing order for each slot, so the queue can be no longer than this list.
constexpr int SLOT_ORDERS[] = {LayerOrderContants::BALL_IN_CANON, LayerOrderContants::BALL_IN_QUEUE,
                               LayerOrderContants::BALL_IN_EXTEND_BOX};
/// How far a ball's hop to the next slot bends away from the straight line.
constexpr float HOP_BEND = 3;

float ReloadDuration()
{
    return GameConfigures::Shipped().ReloadBallDuration;
}

float HalfReload()
{
    return ReloadDuration() / 2;
}

void SortForSlot(BaseBallView& ball, int slot)
{
    ball.ConfigureBallSortingOrder(SLOT_ORDERS[slot], false);
}

} // namespace

void CannonAmmo::Init(GameManager& manager)
{
    m_Board = manager.board;
    const LevelData& level = *m_Board->Level();
    m_Colors = ColorPicker(level.ballColorsInQueue, level.colorInQueueChanceArray);
    m_PreloadedBoosters.assign(level.preloadBoosterBallType.begin(), level.preloadBoosterBallType.end());
    m_State = AmmoState::AVAILABLE;
    // The slots stay empty until `SpawnBallQueue` fills them.
    m_Queue.assign(USUAL_SLOTS, {});
    box->Configure();
    SetBallAmount(level.availableBallAmount);
}

void CannonAmmo::SpawnBallQueue()
{
    for (int slot = 0; slot < QueueLength(); ++slot)
        FillSlot(slot);
    // Each slot gets a ball even when there are fewer shots; the surplus balls are only hidden.
    ShowBallsLeft();
}

Object& CannonAmmo::BoxTransform() const
{
    return box->Owner();
}

// The count

void CannonAmmo::AddBalls(int count)
{
    SetBallAmount(Utils::SaturatingAdd(m_BallAmount, count));
    // `RemoveBalls` has no such step: after a shot, the state and the queue's length follow at the
    // end of the reload.
    UpdateBallInventory();
    OnAmmoChanged.Raise();
}

void CannonAmmo::RemoveBalls(int count)
{
    SetBallAmount(m_BallAmount - count);
    OnAmmoChanged.Raise();
}

void CannonAmmo::SetBallAmount(int amount)
{
    m_BallAmount = std::max(0, amount);
    box->ShowAmount(m_BallAmount);
}

void CannonAmmo::HighlightBox()
{
    box->Highlight();
}

void CannonAmmo::ShowBallsLeft()
{
    // With one shot left, slot 0 shows and the later slots are hidden.
    for (int slot = 0; slot < QueueLength(); ++slot)
        if (BaseBallView* ball = QueuedBall(slot))
            ball->Owner().SetActive(slot < m_BallAmount);
}

void CannonAmmo::UpdateBallInventory()
{
    // A queue that is turning keeps its length, and shows its balls when it comes to rest.
    if (m_State == AmmoState::RELOADING)
        return;

    m_State = m_BallAmount > 0 ? AmmoState::AVAILABLE : AmmoState::EMPTY;
    // Shrinks the queue when it has more slots than shots. With one shot or none the length stays,
    // and hiding the surplus is enough.
    if (m_BallAmount > 1 && m_BallAmount < QueueLength())
        ResizeBallQueue(USUAL_SLOTS);
    else if (m_BallAmount > 1 && m_UsingTripleSwapBall)
        ResizeBallQueue(TRIPLE_SWAP_SLOTS);
    ShowBallsLeft();
}

// The queue

BaseBallView* CannonAmmo::QueuedBall(int slot) const
{
    return slot < QueueLength() ? m_Queue[slot].ball.Get() : nullptr;
}

void CannonAmmo::FitBoard()
{
    // The position is set again because the anchors may have moved along with the layout.
    const auto fit = [](BaseBallView* ball, Vec2 anchor) {
        if (!ball)
            return;
        ball->Owner().SetLocalPosition(anchor);
        ball->FitBoard();
    };
    for (int slot = 0; slot < QueueLength(); ++slot)
    {
        fit(m_Queue[slot].ball, Anchor(slot));
        fit(m_Queue[slot].backup, Anchor(slot));
    }
    fit(m_PowerUpBall, Anchor(0));
}

BaseBallView* CannonAmmo::BallToFire() const
{
    return m_PowerUpBall ? m_PowerUpBall.Get() : LoadedBall();
}

BaseBallView* CannonAmmo::TakeBallToFire()
{
    // Either way slot 0 is left without a ball, and the caller takes over the one returned. A
    // power-up ball uses up the loaded ball, which is discarded.
    if (!m_PowerUpBall)
        return std::exchange(m_Queue.front().ball, nullptr);
    Discard(m_Queue.front().ball);
    return std::exchange(m_PowerUpBall, nullptr);
}

Vec2 CannonAmmo::Anchor(int slot) const
{
    // Balls are children of the cannon, so the anchors are converted to its local space.
    return Owner().WorldToLocal(ammoPositions[slot]->Position());
}

BallType CannonAmmo::NextBallType()
{
    // The level's preloaded boosters are handed out first, each once; after them come colour
    // balls.
    if (m_PreloadedBoosters.empty())
        return BallType::ColorBall;
    const BallType type = m_PreloadedBoosters.front();
    m_PreloadedBoosters.pop_front();
    return type;
}

BaseBallView& CannonAmmo::SpawnBall(BallType type, Vec2 localPosition, float scale)
{
    const int subtype = type == BallType::ColorBall ? GetRandomColorBall() : 0;
    std::optional<BallStats> stats = BallsConfigure::Shipped().GetBallByType(type, subtype);
    if (!stats)
    {
        Logger::e("The cannon cannot load a ball of type {} and subtype {}", int(type), subtype);
        // A type that the catalogue lacks is replaced by a colour ball, so the slot is never left
        // empty.
        stats = BallsConfigure::Shipped().GetBallByType(BallType::ColorBall).value_or(BallStats{});
    }

    BaseBallView& ball = BoardSpawner::Instance().SpawnBall(*stats, Owner().Position(), &Owner());
    ball.Owner().SetLocalPosition(localPosition);
    ball.Owner().SetLocalScale(scale);
    ball.ConfigureBallInQueue();
    return ball;
}

void CannonAmmo::Discard(Ref<BaseBallView>& ball)
{
    // The reference is cleared before the ball despawns, so the slot never points to a ball that
    // is leaving. An empty reference is fine.
    if (BaseBallView* leaving = std::exchange(ball, nullptr))
        leaving->Despawn();
}

void CannonAmmo::FillSlot(int slot)
{
    FillSlot(slot, NextBallType());
}

void CannonAmmo::FillSlot(int slot, BallType type)
{
    // Starts at scale 0 and grows to full size in half a reload.
    BaseBallView& ball = SpawnBall(type, Anchor(slot), 0);
    Tweens::Scale(ball.Owner(), 1, HalfReload());
    SortForSlot(ball, slot);
    m_Queue[slot].ball = ball;
    m_Queue[slot].usage = Utils::IsBoosterBall(type) ? BallUsageType::REWARD : BallUsageType::NORMAL;
}

void CannonAmmo::ResizeBallQueue(int length)
{
    // Slots go from the back, so the loaded ball is the last to be touched.
    while (QueueLength() > length)
    {
        Discard(m_Queue.back().ball);
        Discard(m_Queue.back().backup);
        m_Queue.pop_back();
    }
    while (QueueLength() < length)
    {
        m_Queue.emplace_back();
        FillSlot(QueueLength() - 1);
    }
}

void CannonAmmo::HandleValidColorBallInQueue()
{
    for (int slot = 0; slot < QueueLength(); ++slot)
    {
        const BaseBallView* ball = QueuedBall(slot);
        // Only colour balls whose colour has gone from the board are replaced; boosters stay.
        if (!ball || ball->Type() != BallType::ColorBall || std::ranges::count(BoardColors(), ball->Subtype()))
            continue;
        Discard(m_Queue[slot].ball);
        FillSlot(slot, BallType::ColorBall);
        // The new ball may sit in a slot beyond the shots left, and then has to be hidden.
        ShowBallsLeft();
    }
}

void CannonAmmo::HideAllBalls()
{
    for (const Slot& slot : m_Queue)
        if (slot.ball)
            Tweens::Scale(slot.ball->Owner(), 0, HalfReload());
    if (m_PowerUpBall)
        Tweens::Scale(m_PowerUpBall->Owner(), 0, HalfReload());
}

// Reloading and swapping. Slot 0 holds the ball that is bound for the last slot until the queue turns.

void CannonAmmo::Reload()
{
    if (m_State != AmmoState::RELOADING)
        StartRoutine(DoReload());
}

void CannonAmmo::SwapAmmo()
{
    // A swap needs a second shot to swap with and a ball in slot 0, which is empty after firing.
    if (m_State != AmmoState::RELOADING && m_BallAmount > 1 && LoadedBall())
        StartRoutine(DoSwapAmmo());
}

Routine CannonAmmo::DoReload()
{
    MoveBallsForward();
    Discard(m_Queue.front().ball);
    // The backup has to be despawned here: the new slot value assigned below would just drop the
    // reference to it.
    Discard(m_Queue.front().backup);
    co_await Seconds(HalfReload());

    BaseBallView& ball = SpawnBall(NextBallType(), Anchor(QueueLength() - 1), 0);
    // The new ball goes into slot 0 but stands at the last anchor; the turn below brings its slot
    // into line.
    m_Queue.front() = {.ball = ball};
    // It grows only if a shot is left for it. Otherwise it stays at scale 0 until
    // `UpdateBallInventory` hides or discards it.
    if (m_BallAmount >= QueueLength())
        Tweens::Scale(ball.Owner(), 1, HalfReload());
    SortAsIfTurned();
    co_await Seconds(HalfReload());

    // The order matters: `TurnQueue` ends the `RELOADING` state, without which
    // `UpdateBallInventory` would return at once, and the announcement needs the new ball in slot
    // 0.
    TurnQueue();
    UpdateBallInventory();
    AnnounceLoadedBall();
}

Routine CannonAmmo::DoSwapAmmo()
{
    MoveBallsForward();
    Tweens::Scale(LoadedBall()->Owner(), 0, HalfReload());
    co_await Seconds(HalfReload());

    Object& unloaded = LoadedBall()->Owner();
    // Stops the shrinking tween before the ball jumps to the last anchor, so that it cannot work
    // against the growing one.
    Tweens::Kill(unloaded);
    unloaded.SetLocalPosition(Anchor(QueueLength() - 1));
    Tweens::Scale(unloaded, 1, HalfReload());
    SortAsIfTurned();
    co_await Seconds(HalfReload());

    TurnQueue();
    ShowBallsLeft();
    AnnounceLoadedBall();
}

void CannonAmmo::MoveBallsForward()
{
    // Set before anything moves, to shut out another reload or swap.
    m_State = AmmoState::RELOADING;
    for (int slot = 1; slot < QueueLength(); ++slot)
    {
        // Each slot from 1 up must hold a ball here, since the pointer is used unchecked. Slot 0
        // may be empty.
        SortForSlot(*QueuedBall(slot), slot);
        MoveCurve(QueuedBall(slot)->Owner(), Anchor(slot - 1), slot == 1);
    }
    if (m_BallAmount > 1)
        After(HalfReload(), [this] { box->switchFx->Play(); });
}

void CannonAmmo::MoveCurve(Object& ball, Vec2 target, bool overTheTop)
{
    const Vec2 start = ball.LocalPosition();
    const Vec2 bend = Normalized(Utils::PerpendicularClockwise(target - start)) * HOP_BEND;
    // The control point lies `HOP_BEND` to one side of the midpoint. The hop into the cannon bends
    // to the opposite side from the others.
    const Vec2 control = (start + target) / 2.f + (overTheTop ? -bend : bend);
    Tweens::Custom(ball, ReloadDuration(), [&ball, start, control, target](float t) {
        ball.SetLocalPosition(Utils::QuadraticCurve(start, control, target, t));
    }).SetEase(Ease::InOutSine);
}

void CannonAmmo::SortAsIfTurned()
{
    // With three slots, the balls of slots 1, 2 and 0 take the orders of slots 0, 1 and 2, halfway
    // through the move and before the slots themselves rotate.
    for (int slot = 0; slot < QueueLength(); ++slot)
        SortForSlot(*QueuedBall((slot + 1) % QueueLength()), slot);
}

void CannonAmmo::TurnQueue()
{
    // Slots A, B, C become B, C, A.
    std::ranges::rotate(m_Queue, m_Queue.begin() + 1);
    for (int slot = 0; slot < QueueLength(); ++slot)
    {
        Object& ball = QueuedBall(slot)->Owner();
        // A hop still running would overwrite the position set next, so it is stopped first. The
        // ball then snaps to its exact anchor and full size.
        Tweens::Kill(ball);
        ball.SetLocalPosition(Anchor(slot));
        ball.SetLocalScale(1);
        SortForSlot(*QueuedBall(slot), slot);
    }
    LoadedBall()->ConfigureBallInCannon();
    m_State = AmmoState::AVAILABLE;
}

void CannonAmmo::AnnounceLoadedBall()
{
    OnLoadedBall.Raise(LoadedBall()->Stats());
    OnAmmoChanged.Raise();
}

// Colours

std::span<const int> CannonAmmo::BoardColors() const
{
    return m_Board->Level()->colorIndexArray;
}

int CannonAmmo::GetRandomColorBall()
{
    return m_Colors.Next(BoardColors(), Random::Game());
}

void CannonAmmo::UpdateColorProbability(std::span<const int> edgeColors)
{
    // The board's colours are read on each call, so the picker works with the list as it stands
    // after the latest refresh.
    m_Colors.Favour(BoardColors(), edgeColors, GameConfigures::Shipped().ProbabilityColorFactor);
}

} // namespace Lumo::Cannon
