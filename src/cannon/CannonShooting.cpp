/*
 * Traces the paths for an angle, sends one ball down each, and settles them together once the last
 * has arrived. Fire records a flight per path and starts Launch on its ball, which plays the throw
 * and then hands the ball its route. Each arrival ends in HandleBallHitTheTarget, which parks,
 * drops or despawns the balls and tells the manager. The state runs from AIMING through
 * BALL_MOVING to PARKED, and Reset brings it back. The flights stay listed after landing, until
 * Reset or the next shot clears them.
 */
#include "cannon/CannonShooting.h"

#include "board/BaseCollider.h"
#include "board/BoardManager.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/balls/BaseBallView.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonDisplay.h"
#include "cannon/CannonManager.h"
#include "combo/effects/ParrotFX.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"

#include <set>

namespace Lumo::Cannon
{
namespace
{

constexpr float BALL_SPEED = 35;
/// The balls of a triple shot arrive together, however long their paths.
constexpr float TRIPLE_FLIGHT_SECONDS = 1;
constexpr float IMPACT_FORCE = 3;

// The cat's throw, relative to the loaded ball.
constexpr Vec2 WIND_UP{0.2f, -0.8f};
constexpr Vec2 LET_GO{-0.3f, 2};
constexpr float FOLLOW_THROUGH = 3;

Tween Throw(Object& ball, Vec2 toward)
{
    // The throw ends 3 units past LET_GO in the direction of the target, measured in the space of
    // the ball's parent. With a target at local (-0.3, 12) the direction is (0, 1) and the end is
    // (-0.3, 5).
    const Vec2 end = LET_GO + Normalized(ball.Parent()->WorldToLocal(toward) - LET_GO) * FOLLOW_THROUGH;
    // The steps add up to 0.1 + 0.25 + 0.01 + 0.15 = 0.51 seconds, and Launch waits for all of
    // them before the real flight begins.
    return Sequence(ball)
        .AppendInterval(0.1f)
        .Append(Tweens::LocalMove(ball, WIND_UP, 0.25f))
        .AppendInterval(0.01f)
        .Append(Tweens::MoveAlong(ball, {LET_GO, end}, 0.15f, {.shape = PathShape::CatmullRom, .local = true})
                    .SetEase(Ease::Linear));
}

} // namespace

void CannonShooting::Init(CannonManager& manager)
{
    m_Manager = manager;
    Reset();
}

void CannonShooting::Reset()
{
    m_State = CannonState::AIMING;
    m_ShownAngle.reset();
    m_Flights.clear();
}

// Aiming

void CannonShooting::HandleUpdate()
{
    // The path is traced anew each frame, not kept from ShowAim, so the line stays right when the
    // board moves under a still finger.
    if (m_ShownAngle)
        m_Manager->display->ShowAim(CalculateAimPath(*m_ShownAngle));
}

void CannonShooting::ShowAim(float angle)
{
    m_ShownAngle = angle;
    // Aim angles count from the +x axis while the container points along its up axis, hence the 90
    // degrees: an aim of 90 leaves it upright, and 120 turns it by 30.
    m_Manager->cannonContainer->SetLocalRotation(angle - 90);
}

void CannonShooting::HideAim()
{
    m_ShownAngle.reset();
    m_Manager->display->HideAim();
}

bool CannonShooting::CheckIfUsingTripleAim() const
{
    // With no power-up ball loaded this is null, and the shot has a single path.
    const BaseBallView* ball = m_Manager->ammo->PowerUpBall();
    return ball && FiresThreePaths(ball->Type());
}

std::vector<BallPathData> CannonShooting::CalculateAimPath(float angle) const
{
    std::vector<BallPathData> paths;
    const auto trace = [&](float degrees) {
        if (!IsValidAimAngle(degrees))
            return;
        // A path that leaves the board is dropped just like an angle out of range. At an aim of
        // 150 the left path would be at 175, beyond the limit of 160, so only the middle one and
        // the right one at 125 remain.
        if (auto path = AimDirectionHandler::Calculate(m_Manager->cannonContainer->Position(), DirectionAt(degrees)))
            paths.push_back(std::move(*path));
    };

    trace(angle);
    if (CheckIfUsingTripleAim())
    {
        trace(angle - SIDE_PATH_ANGLE);
        trace(angle + SIDE_PATH_ANGLE);
    }
    return paths;
}

// Firing

bool CannonShooting::Fire(float angle)
{
    // Forgets the shown angle, or the next HandleUpdate would draw the aim again while the balls
    // fly.
    HideAim();
    CannonAmmo& ammo = *m_Manager->ammo;
    std::vector<BallPathData> paths = CalculateAimPath(angle);
    // Up to here nothing but the aim display has changed, so a refusal leaves the ammunition and
    // the state as they were.
    if (paths.empty() || !ammo.LoadedBall())
        return false;

    m_Manager->cannonContainer->SetLocalRotation(angle - 90);
    m_Manager->StartFiring();
    SoundManager::Instance().PlayBallShoot();
    m_State = CannonState::BALL_MOVING;
    m_ParkedBallAmount = 0;
    // The loop below relies on an empty list to know that it is on the first path, which gets the
    // loaded ball. Later paths get new balls with the same stats, spawned where the first one is.
    m_Flights.clear();

    BaseBallView& first = *ammo.TakeBallToFire();
    for (BallPathData& path : paths)
    {
        BaseBallView& ball =
            m_Flights.empty()
                ? first
                : BoardSpawner::Instance().SpawnBall(first.Stats(), first.Owner().Position(), &ammo.Owner());
        // Has to be worked out before the path is moved into the flight.
        const std::optional<int> cell = path.LandingCell(*m_Manager->GetBoard().logic);
        // A ball with a cell goes on from the point of contact to the centre of the cell; one
        // without stops at its last waypoint.
        if (cell)
            path.hitWayPointPath.push_back({.point = BoardScaler::Instance().GetBallWorldPosByHexIndex(*cell)});

        PrepareBall(ball, cell);
        m_Flights.push_back({ball, std::move(path), cell});
        // Launch gets an index because the list can reallocate as further flights are added, which
        // would leave a reference dangling. The count comes from the paths, since the list holds
        // just one flight when the first ball starts.
        ball.StartRoutine(Launch(m_Flights.size() - 1, paths.size() > 1));
    }
    // Comes after the loop because the manager reads the finished list of flights to report the
    // shot.
    m_Manager->Fired();
    return true;
}

void CannonShooting::PrepareBall(BaseBallView& ball, std::optional<int> cell)
{
    ball.CleanColliders();
    ball.ConfigureBallInCannon();
    if (cell)
    {
        BaseCollider& collider = BoardSpawner::Instance().SpawnBallCollider();
        ball.AddCollider(collider, *cell);
        collider.Owner().SetLocalPosition({0, 0});
        // The collider knows its cell already but stays off until Park, so that a flying ball does
        // not get in the way of aim rays.
        ball.EnableCollider(false);
    }
    ball.AddBallTrail(PrefabManager::NormalBallTrailParticle, true);
}

Routine CannonShooting::Launch(std::size_t flight, bool isOneOfSeveral)
{
    BaseBallView& ball = *m_Flights[flight].ball;
    // Index 1 exists, since a path traced with the default section limit holds its start and at
    // least one hit.
    co_await Throw(ball.Owner(), m_Flights[flight].path.hitWayPointPath[1].point);

    // From here on the ball takes its way along with it.
    std::vector<WayPoint> route = m_Flights[flight].path.hitWayPointPath;
    // The throw has carried the ball away from the path's start, so the route begins where the
    // ball is now.
    route.front().point = ball.Owner().Position();
    const Callback arrive = [this] { HandleBallHitTheTarget(); };
    if (!isOneOfSeveral)
    {
        ball.MovePath(route, BALL_SPEED, arrive);
        co_return;
    }

    // Only the pure triple aim shows parrots. The ball is hidden but still flies, because its
    // arrival is what counts towards the landing; the parrot gets the same route and time.
    if (ball.Type() == BallType::BoosterTripleAim)
    {
        ball.HideSprite();
        const Object& parrot =
            BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::ParrotAnimationFX, route.front().point);
        parrot.Get<Board::ParrotFX>()->Move(route, TRIPLE_FLIGHT_SECONDS);
    }
    ball.MoveSinePath(route, TRIPLE_FLIGHT_SECONDS, arrive);
}

std::vector<BaseBallView*> CannonShooting::JustShootedBalls() const
{
    std::vector<BaseBallView*> balls;
    for (const Flight& flight : m_Flights)
        balls.push_back(flight.ball);
    return balls;
}

std::vector<bool> CannonShooting::HittedBallValidations() const
{
    std::vector<bool> validations;
    for (const Flight& flight : m_Flights)
        validations.push_back(flight.cell.has_value());
    return validations;
}

void CannonShooting::FollowTheBoard(const BoardShift& shift)
{
    // Once parked, the balls are children of the board's container and need no shifting here.
    if (m_State != CannonState::BALL_MOVING)
        return;
    for (Flight& flight : m_Flights)
    {
        // A ball still being thrown has yet to copy its route from here, so the stored points must
        // keep up with the board.
        for (WayPoint& wayPoint : flight.path.hitWayPointPath)
            wayPoint.point = shift(wayPoint.point);
        // Park reads this point later to choose the direction of the sway.
        flight.path.ballHit.point = shift(flight.path.ballHit.point);
        flight.ball->FollowTheBoard(shift);
        flight.ball->FitSize();
    }
}

// Landing

void CannonShooting::HandleBallHitTheTarget()
{
    // Nothing settles until the last ball is in: with three flights, the first two arrivals return
    // here.
    if (++m_ParkedBallAmount != int(m_Flights.size()))
        return;

    SoundManager::Instance().PlayBallJoin();
    // Of two balls bound for one cell, the board has kept the later.
    std::set<int> takenCells;
    // Going backwards lets the later ball claim a shared cell. With flights bound for cells 12, 40
    // and 12, the third and second park and the first is despawned.
    for (auto flight = m_Flights.rbegin(); flight != m_Flights.rend(); ++flight)
    {
        flight->ball->RemoveBallTrail();
        if (!flight->cell)
            flight->ball->HitTheGround();
        else if (takenCells.insert(*flight->cell).second)
            Park(*flight);
        else
            flight->ball->Despawn();
    }
    // Set before the board is told, so that a Reset made in response is not overwritten by PARKED.
    m_State = CannonState::PARKED;
    m_Manager->HitTheTarget();
}

void CannonShooting::Park(const Flight& flight)
{
    BaseBallView& ball = *flight.ball;
    Object& container = *BoardSpawner::Instance().ballContainer;
    ball.EnableCollider(true);
    // The new parent must be in place before LocalPosition is read below, as the board position is
    // relative to the container.
    ball.Owner().SetParent(&container);
    ball.ConfigureBallInBoard();
    ball.SetPositionInBoard(ball.Owner().LocalPosition());
    ball.SwayTo(container.WorldToLocal(flight.path.ballHit.point), IMPACT_FORCE);
}

} // namespace Lumo::Cannon
