#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/LayerMask.h"

#include <optional>
#include <vector>

namespace Lumo
{

class Collider;

struct RayHit
{
    Ref<Collider> collider;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    float distance = 0;
};

/// Queries of the live colliders. They see moves and disabled colliders at once.
namespace Physics
{

/// The first collider on the ray. One that the ray starts inside is hit at distance 0, with the normal against the ray.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers = LayerMask::All());

/// The nearest in depth of the colliders that hold the point.
Collider* AtPoint(Vec2 point, LayerMask layers = LayerMask::All());
/// Nearest first.
std::vector<Collider*> AllAtPoint(Vec2 point, LayerMask layers = LayerMask::All());

/// For the frame loop.
void RaiseTriggerContacts();

} // namespace Physics
} // namespace Lumo
