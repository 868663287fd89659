// How a shot ball flies.

#include "board/BaseCollider.h"
#include "board/BoardSpawner.h"
#include "board/balls/BaseBallView.h"
#include "core/Logger.h"
#include "core/Utils.h"
#include "engine/core/Time.h"
#include "engine/particles/Particles.h"
#include "level/GameManager.h"

#include <utility>

namespace Lumo
{
namespace
{

// Units a second. It caps the gain, not the launch: a ball shot faster than this keeps its launch
// speed.
constexpr float SPEED_LIMIT = 50;
/// Gained each frame, not each second.
constexpr float SPEED_STEP = 0.5f;
// A longer frame counts as one second, so a stall cannot throw the ball further than one second's
// flight.
constexpr float LONGEST_FRAME = 1;

/// Radians a frame.
constexpr float WAVE_STEP = 0.5f / PI;
// The peak speed sideways, in units a second; it is not the width of the weave.
constexpr float WAVE_SPEED = 5;

/// Seconds for a trail's last particles to die.
constexpr float TRAIL_AFTERLIFE = 1.5f;

/// How far a ball has come along a path. It passes one way point a step at most, and carries the overshoot along.
class Progress
{
public:
    // LegLength reads m_Path and m_Leg, so both must stay declared before m_ToNext.
    explicit Progress(const std::vector<WayPoint>& path) : m_Path(path), m_ToNext(LegLength()) {}

    // Adding to the leg, rather than subtracting from the size, keeps an empty path from wrapping
    // round: it counts as arrived.
    bool HasArrived() const { return m_Leg + 1 >= m_Path.size(); }
    // Needs a next way point, so ask only while HasArrived is false.
    Vec2 Direction() const { return Normalized(m_Path[m_Leg + 1].point - m_Path[m_Leg].point); }

    /// The path has grown or shrunk by that much.
    void Rescale(float scale) { m_ToNext *= scale; }

    /// Gives the way point that was reached, if one was.
    const WayPoint* Advance(float distance)
    {
        // With 0.2 left and a step of 0.5, this gives -0.3; if the next leg is 2 long, 1.7 of it
        // is left.
        m_ToNext -= distance;
        if (m_ToNext > 0)
            return nullptr;
        ++m_Leg;
        // A leg shorter than the overshoot leaves this at or below zero, and the next call then
        // reports the following point. After the last point the leg counts as 0.
        m_ToNext += LegLength();
        return &m_Path[m_Leg];
    }

private:
    float LegLength() const { return HasArrived() ? 0 : Distance(m_Path[m_Leg].point, m_Path[m_Leg + 1].point); }

    // Refers to the flight's own path, which must outlive this and keep its number of points;
    // FollowShifts moves the points in place.
    const std::vector<WayPoint>& m_Path;
    std::size_t m_Leg = 0;
    float m_ToNext;
};

/// Marks a ball as on its way for as long as its flight lasts, however that ends.
class InFlight
{
public:
    explicit InFlight(bool& isFlying) : m_IsFlying(isFlying) { m_IsFlying = true; }
    ~InFlight() { m_IsFlying = false; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

private:
    bool& m_IsFlying;
};

/// Takes the rest of the way along with the board, as the ball has been. Gives how much longer the way has grown.
float FollowShifts(std::vector<BoardShift>& shifts, std::vector<WayPoint>& path, Progress& progress)
{
    float growth = 1;
    // Empties the ball's list as it takes it, so each shift reaches the path once.
    for (const BoardShift& shift : std::exchange(shifts, {}))
    {
        // Points already passed move too, because Direction still measures from the last one.
        for (WayPoint& wayPoint : path)
            wayPoint.point = shift(wayPoint.point);
        // The distance left is kept as a number apart from the points, so it has to be scaled with
        // them.
        progress.Rescale(shift.scale);
        growth *= shift.scale;
    }
    return growth;
}

bool IsFlyable(const std::vector<WayPoint>& path)
{
    if (path.size() < 2)
        Logger::e("Moving following path failed cause of @hitWayPointPath only have {}", path.size());
    return path.size() >= 2;
}

// Fewer than two points give 0.
float LengthOf(const std::vector<WayPoint>& path)
{
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += Distance(path[i - 1].point, path[i].point);
    return length;
}

void TellBallAt(const WayPoint& wayPoint)
{
    // A point without an object, a collider or a ball behind it is passed without telling anyone.
    const auto* collider = wayPoint.pointObject ? wayPoint.pointObject->Get<BaseCollider>() : nullptr;
    if (collider && collider->RootBallView())
        collider->RootBallView()->OnBallHitted();
}

} // namespace

void BaseBallView::MovePath(std::span<const Vec2> hitPositionPath, float ballSpeed, Callback onComplete)
{
    std::vector<WayPoint> path;
    for (const Vec2& point : hitPositionPath)
        path.push_back({point});
    MovePathRegular(std::move(path), ballSpeed, std::move(onComplete));
}

void BaseBallView::MovePath(std::vector<WayPoint> hitWayPointPath, float ballSpeed, Callback onComplete)
{
    MovePathRegular(std::move(hitWayPointPath), ballSpeed, std::move(onComplete));
}

void BaseBallView::MovePathRegular(std::vector<WayPoint> hitWayPointPath, float ballSpeed, Callback onComplete)
{
    // A path that is too short is logged and starts nothing, so onComplete is not called for it.
    if (IsFlyable(hitWayPointPath))
        StartRoutine(DOMovePathRegular(std::move(hitWayPointPath), ballSpeed, std::move(onComplete)));
}

void BaseBallView::FollowTheBoard(const BoardShift& shift)
{
    if (!m_IsFlying)
        return;
    // The ball moves at once, but the path belongs to the running routine, which takes the queued
    // shift at its next step. FollowShifts therefore leaves the ball's position alone.
    Owner().SetPosition(shift(Owner().Position()));
    m_ShiftsInFlight.push_back(shift);
}

Routine BaseBallView::DOMovePathRegular(std::vector<WayPoint> path, float ballSpeed, Callback onComplete)
{
    {
        // The inner block ends the flight before onComplete runs. The callback thus finds the ball
        // at rest and may start another flight without this guard clearing its flag afterwards.
        const InFlight flight(m_IsFlying);
        // Drops shifts that an earlier flight did not get to; the new path is not to be moved by
        // them.
        m_ShiftsInFlight.clear();
        float speed = ballSpeed;
        for (Progress progress(path); !progress.HasArrived();)
        {
            // Comes before the step, so that direction and remaining distance fit the board as it
            // now lies.
            FollowShifts(m_ShiftsInFlight, path, progress);
            const float step = speed * std::min(Time::Delta(), LONGEST_FRAME);
            Owner().SetPosition(Owner().Position() + progress.Direction() * step);
            if (const WayPoint* reached = progress.Advance(step))
            {
                // Landing exactly on the point keeps small errors from adding up over the corners.
                Owner().SetPosition(reached->point);
                TellBallAt(*reached);
            }
            // From 20, the ball reaches 50 after 60 frames; launched at 80, it stays at 80.
            speed = std::min(speed + SPEED_STEP, std::max(ballSpeed, SPEED_LIMIT));
            co_await NextFrame();
        }
    }
    // The landing step also waits a frame, so this runs the frame after the ball has arrived.
    Invoke(onComplete);
}

void BaseBallView::MoveSinePath(std::vector<WayPoint> hitWayPointPath, float duration, Callback onComplete)
{
    if (IsFlyable(hitWayPointPath))
        StartRoutine(DoMoveSinePath(std::move(hitWayPointPath), duration, std::move(onComplete)));
}

Routine BaseBallView::DoMoveSinePath(std::vector<WayPoint> path, float duration, Callback onComplete)
{
    {
        const InFlight flight(m_IsFlying);
        m_ShiftsInFlight.clear();
        // 12 units in 3 seconds give 4 units a second. The duration must be above zero.
        float speed = LengthOf(path) / duration;
        float phase = 0;
        for (Progress progress(path); !progress.HasArrived();)
        {
            // The way grows with the board, and takes as long.
            speed *= FollowShifts(m_ShiftsInFlight, path, progress);
            // About 0.16 radians, so a full swing takes some 39 frames, however long they last.
            phase += WAVE_STEP;
            const Vec2 direction = progress.Direction();
            // A velocity across the path, added to the one along it. Progress counts only the part
            // along the path, so weaving does not delay the arrival.
            const Vec2 wave = Utils::PerpendicularCounterClockwise(direction) * (std::sin(phase) * WAVE_SPEED);
            Owner().SetPosition(Owner().Position() + (direction * speed + wave) * Time::Delta());
            if (const WayPoint* reached = progress.Advance(speed * Time::Delta()))
            {
                // Only the end is snapped to; at the points between, the ball is off the line by
                // its weave and would be seen to jump.
                if (progress.HasArrived())
                    Owner().SetPosition(reached->point);
                TellBallAt(*reached);
            }
            co_await NextFrame();
        }
    }
    Invoke(onComplete);
}

void BaseBallView::MovePathByTween(std::vector<Vec2> points, float ballSpeed, Callback onComplete)
{
    // Starts at the ball, so the way to the first point counts. From (0, 0) through (3, 4) to (3,
    // 10) is 5 + 6 = 11 units, half a second at speed 22.
    std::vector<WayPoint> path{{Owner().Position()}};
    for (const Vec2& point : points)
        path.push_back({point});
    // This flight does not set m_IsFlying, so FollowTheBoard passes it over. The length comes from
    // the separate path, so moving the points away does not affect it.
    Tweens::MoveAlong(Owner(), std::move(points), LengthOf(path) / ballSpeed)
        .SetEase(Ease::Linear)
        .OnComplete(std::move(onComplete));
}

void BaseBallView::AddBallTrail(std::string_view particlePrefab, bool autoChangeColor)
{
    RemoveBallTrail();
    m_BallTrail = BoardSpawner::Instance().Spawn(particlePrefab, Owner().Position(), 0, &Owner());
    for (Particles* particles : m_BallTrail->GetAllInChildren<Particles>())
    {
        particles->SetOrder(LayerOrderContants::TRAIL_BALL_EFFECT);
        particles->SetTint(autoChangeColor ? GameManager::GetColorByBallStats(Stats()) : WHITE);
    }
}

void BaseBallView::RemoveBallTrail()
{
    // Forgets the trail first, so the ball lets go of it even when the return below is taken. A
    // trail no longer under this ball is left as it is.
    Object* trail = std::exchange(m_BallTrail, nullptr);
    if (!trail || !trail->IsWithin(Owner()))
        return;

    // Set free, the trail stays behind while its last particles fade, whatever becomes of the
    // ball.
    trail->SetParent(nullptr);
    for (Particles* particles : trail->GetAllInChildren<Particles>())
        particles->Stop();
    BoardSpawner::Instance().DespawnAfterDelay(*trail, TRAIL_AFTERLIFE);
}

} // namespace Lumo
