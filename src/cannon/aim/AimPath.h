#pragma once

#include "cannon/WayPoint.h"
#include "engine/physics/Physics.h"

#include <optional>
#include <vector>

namespace Lumo
{
class BaseCollider;
class BoardLogic;
} // namespace Lumo

namespace Lumo::Cannon
{

/// One straight stretch of a path.
struct AimSection
{
    Vec2 root{0, 0};
    Vec2 target{0, 0};
    Vec2 direction{0, 0};
    /// From the start of the whole path to this section's end.
    float distanceFromRoot = 0;
};

/// A traced aim path.
struct BallPathData
{
    std::vector<AimSection> aimSections;
    /// Where the centre of a ball that flies this path starts, turns and stops.
    std::vector<WayPoint> hitWayPointPath;
    /// The hit that ended the trace.
    RayHit ballHit;

    /// The collider of the ball or roof cell that ended the trace; none for anything else.
    BaseCollider* HitBall() const;
    /// The cell where a ball that flies this path would settle, if it would.
    std::optional<int> LandingCell(const BoardLogic& logic) const;
};

/// The layer of the colliders that only a finger can hit.
inline constexpr auto TAP_LAYER = "Tap";

/// Aim angles are degrees from the +x axis.
inline constexpr float MIN_AIM_ANGLE = 20;
inline constexpr float MAX_AIM_ANGLE = 160;

constexpr bool IsValidAimAngle(float degrees)
{
    return degrees >= MIN_AIM_ANGLE && degrees <= MAX_AIM_ANGLE;
}

namespace AimDirectionHandler
{

inline constexpr int SHOT_SECTION_LIMIT = 20;

/// Follows a ray off walls and blockers until it meets anything else, or has `sectionLimit` sections.
/// None if it leaves the board.
std::optional<BallPathData> Calculate(Vec2 start, Vec2 direction, int sectionLimit = SHOT_SECTION_LIMIT);

} // namespace AimDirectionHandler
} // namespace Lumo::Cannon
