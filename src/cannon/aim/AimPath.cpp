/*
 * Traces a shot by casting rays from bounce to bounce, recording both the straight sections for
 * the aim line and the waypoints for the ball. The last hit is kept, and LandingCell asks the
 * board logic which cell it leads to.
 */
#include "cannon/aim/AimPath.h"

#include "board/BaseCollider.h"
#include "board/BoardLogic.h"
#include "board/BoardScaler.h"
#include "core/TagManager.h"
#include "engine/physics/Collider.h"

namespace Lumo::Cannon
{
namespace
{

/// A ray starts this far along, so that it does not hit again what it has just bounced off.
constexpr float RAY_HEAD_START = 0.5f;
constexpr float RAY_LENGTH = 1000;

} // namespace

BaseCollider* BallPathData::HitBall() const
{
    return ballHit.collider ? ballHit.collider->Owner().Get<BallCollider>() : nullptr;
}

std::optional<int> BallPathData::LandingCell(const BoardLogic& logic) const
{
    const BaseCollider* hit = HitBall();
    // No ball collider and no free cell both come out as -1, and so as no cell.
    const int cell = hit ? logic.GetBallIndexAfterShoot(hit->BallIndex(), ballHit.point, hit->Owner().Position()) : -1;
    return cell >= 0 ? std::optional(cell) : std::nullopt;
}

std::optional<BallPathData> AimDirectionHandler::Calculate(Vec2 start, Vec2 direction, int sectionLimit)
{
    static const LayerMask interactable = LayerMask::All().Without({TAP_LAYER});

    BallPathData path;
    path.hitWayPointPath.push_back({.point = start});
    direction = Normalized(direction);
    float travelled = 0;
    // The loop ends by its condition only when a ray hits nothing, which means that the path has
    // left the board.
    while (const auto hit = Physics::Raycast(start + direction * RAY_HEAD_START, direction, RAY_LENGTH, interactable))
    {
        path.ballHit = *hit;
        // Checked after the hit is stored, so ballHit then lies one stretch beyond the last
        // section.
        if (int(path.aimSections.size()) == sectionLimit)
            return path;

        travelled += Distance(start, hit->point);
        path.aimSections.push_back({start, hit->point, direction, travelled});

        Object& object = hit->collider->Owner();
        // The ball's centre stops one radius before the contact, while the drawn section runs
        // right up to it.
        const float stopShort = object.Tag() == TagManager::BALL_COLLIDER ? BoardScaler::Instance().GetBallRadius() : 0;
        path.hitWayPointPath.push_back({hit->point - direction * stopShort, object});
        if (object.Tag() != TagManager::WALL && object.Tag() != TagManager::BLOCK_COLLIDER)
            return path;

        start = hit->point;
        direction = Reflected(direction, hit->normal);
    }
    return std::nullopt;
}

} // namespace Lumo::Cannon
