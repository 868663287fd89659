#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <variant>

namespace Lumo
{

/// The live colliders as world-space shapes in a bounding-box tree. Internal to the physics code.
///
/// A collider that moves is only marked; its shape is made again by the next query, so a sliding board costs nothing
/// while nobody aims.
class CollisionWorld
{
public:
    static CollisionWorld& Instance();

    void MarkStale(Collider& collider);
    void Remove(Collider& collider);
    void WatchTrigger(Collider& trigger);

    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers);
    std::vector<Collider*> AtPoint(Vec2 point, LayerMask layers);
    void RaiseTriggerContacts();

private:
    struct Body
    {
        Collider* collider = nullptr;
        std::variant<b2CircleShape, b2PolygonShape> shape;

        const b2Shape& Shape() const;
    };

    void Refresh();
    void Place(Collider& collider);
    template <class Test>
    std::vector<Collider*> Query(const b2AABB& area, Test test) const;
    std::vector<Collider*> Overlapping(const Collider& collider) const;

    b2DynamicTree m_Tree;
    std::vector<Body> m_Bodies; // By the tree's proxy number.
    std::vector<Ref<Collider>> m_Stale;
    std::vector<Ref<Collider>> m_Triggers;
};

} // namespace Lumo
