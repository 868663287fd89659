/*
 * Passes the queries and the frame loop's call on to the one CollisionWorld instance, keeping no
 * state of its own.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CollisionWorld.h"

namespace Lumo::Physics
{

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers)
{
    return CollisionWorld::Instance().Raycast(origin, direction, length, layers);
}

Collider* AtPoint(Vec2 point, LayerMask layers)
{
    // The whole sorted list is made even for one collider; its front has the smallest depth.
    const std::vector<Collider*> all = AllAtPoint(point, layers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> AllAtPoint(Vec2 point, LayerMask layers)
{
    return CollisionWorld::Instance().AtPoint(point, layers);
}

void RaiseTriggerContacts()
{
    CollisionWorld::Instance().RaiseTriggerContacts();
}

} // namespace Lumo::Physics
