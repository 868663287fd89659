/*
 * Answers point, ray and overlap questions from a Box2D bounding-box tree whose proxy numbers
 * index m_Bodies, where the exact shapes lie. MarkStale queues a changed collider, Refresh drains
 * the queue, and Place builds the shape and its proxy. AtPoint refreshes before it searches,
 * Raycast does so through AtPoint, and RaiseTriggerContacts does so before it looks at each live
 * trigger; Overlapping relies on its caller for that. The tree only narrows the candidates, so the
 * queries test the exact shapes as well.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/scene/Object.h"

namespace Lumo
{
namespace
{

// The shapes are kept in world space.
const b2Transform IN_PLACE{b2Vec2(0, 0), b2Rot(0)};

b2Vec2 ToBox2d(Vec2 v)
{
    return {v.x, v.y};
}

b2AABB BoundsOf(const b2Shape& shape)
{
    b2AABB bounds;
    shape.ComputeAABB(&bounds, IN_PLACE, 0);
    return bounds;
}

// The tree calls methods by these names.
template <class F>
struct TreeVisitor
{
    // A visitor's callable fits one of these two argument lists; the other method is never
    // instantiated, so it need not compile.
    bool QueryCallback(int proxy) { return visit(proxy); }
    float RayCastCallback(const b2RayCastInput& ray, int proxy) { return visit(ray, proxy); }
    F visit;
};

} // namespace

const b2Shape& CollisionWorld::Body::Shape() const
{
    return std::visit([](const b2Shape& any) -> const b2Shape& { return any; }, shape);
}

CollisionWorld& CollisionWorld::Instance()
{
    static CollisionWorld world;
    return world;
}

void CollisionWorld::MarkStale(Collider& collider)
{
    // The flag keeps a collider to one entry in the queue, however often it moves between queries.
    if (collider.IsLive() && !std::exchange(collider.m_IsStale, true))
        m_Stale.emplace_back(collider);
}

void CollisionWorld::Remove(Collider& collider)
{
    if (collider.m_Proxy != b2_nullNode)
        m_Tree.DestroyProxy(std::exchange(collider.m_Proxy, b2_nullNode));
    collider.m_Touching.clear();
}

void CollisionWorld::WatchTrigger(Collider& trigger)
{
    if (std::ranges::find(m_Triggers, &trigger, &Ref<Collider>::Get) == m_Triggers.end())
        m_Triggers.emplace_back(trigger);
}

void CollisionWorld::Refresh()
{
    // The flag is cleared before the second IsLive test, so a collider disabled while queued can
    // be queued again once it is live.
    for (const Ref<Collider>& collider : m_Stale)
        if (collider && std::exchange(collider->m_IsStale, false) && collider->IsLive())
            Place(*collider);
    m_Stale.clear();
}

void CollisionWorld::Place(Collider& collider)
{
    const Affine& toWorld = collider.Owner().ToWorld();
    const b2Vec2 center = ToBox2d(toWorld.Point(collider.m_Offset));
    const Vec2 half = collider.m_HalfSize * Vec2{Length(toWorld.x), Length(toWorld.y)};
    // Without a finite place and size there is nothing to put in the tree, so an earlier shape
    // goes too.
    if (!center.IsValid() || !ToBox2d(half).IsValid())
        return Remove(collider);

    Body body{&collider};
    if (collider.m_IsBox)
        body.shape.emplace<b2PolygonShape>().SetAsBox(half.x, half.y, center, ToRadians(AngleOf(toWorld.x)));
    else
    {
        auto& circle = body.shape.emplace<b2CircleShape>();
        circle.m_p = center;
        // A circle stays round under uneven scale by taking the larger side: half sizes of 1
        // scaled by 2 and 3 give a radius of 3.
        circle.m_radius = std::max(half.x, half.y);
    }

    if (collider.m_Proxy == b2_nullNode)
        collider.m_Proxy = m_Tree.CreateProxy(BoundsOf(body.Shape()), nullptr);
    else
        m_Tree.MoveProxy(collider.m_Proxy, BoundsOf(body.Shape()), b2Vec2(0, 0));
    // The table never shrinks, and the tree reuses freed numbers; proxy 4 needs at least five
    // slots.
    m_Bodies.resize(std::max(m_Bodies.size(), std::size_t(collider.m_Proxy) + 1));
    m_Bodies[collider.m_Proxy] = body;
}

template <class Test>
std::vector<Collider*> CollisionWorld::Query(const b2AABB& area, Test test) const
{
    std::vector<Collider*> found;
    TreeVisitor visitor{[&](int proxy) {
        if (test(m_Bodies[proxy]))
            found.push_back(m_Bodies[proxy].collider);
        return true;
    }};
    m_Tree.Query(&visitor, area);
    return found;
}

std::vector<Collider*> CollisionWorld::AtPoint(Vec2 point, LayerMask layers)
{
    Refresh();
    const b2Vec2 spot = ToBox2d(point);
    auto found = Query({spot, spot}, [&](const Body& body) {
        return layers.Intersects(body.collider->Owner().Layer()) && body.Shape().TestPoint(IN_PLACE, spot);
    });
    std::ranges::stable_sort(found, {}, [](const Collider* collider) { return collider->Owner().Depth(); });
    return found;
}

std::optional<RayHit> CollisionWorld::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers)
{
    direction = Normalized(direction);
    // Box2D sees only the shapes that a ray enters.
    if (const auto around = AtPoint(origin, layers); !around.empty())
        return RayHit{around.front(), origin, -direction, 0};

    const b2RayCastInput whole{ToBox2d(origin), ToBox2d(origin + direction * length), 1};
    // Box2D's tree asserts that a ray has some length, so an empty one must not reach it.
    if (!whole.p2.IsValid() || b2DistanceSquared(whole.p1, whole.p2) == 0)
        return std::nullopt;

    std::optional<RayHit> nearest;
    TreeVisitor visitor{[&](const b2RayCastInput& ray, int proxy) {
        const Body& body = m_Bodies[proxy];
        b2RayCastOutput hit;
        // The returned fraction shortens the ray for what follows, so a later hit cannot be
        // farther; a miss returns the old limit unchanged. As the direction has length one, a
        // fraction of 0.25 on a length of 10 is a distance of 2.5.
        if (!layers.Intersects(body.collider->Owner().Layer()) || !body.Shape().RayCast(&hit, ray, IN_PLACE, 0))
            return ray.maxFraction;
        const float distance = hit.fraction * length;
        nearest = RayHit{body.collider, origin + direction * distance, {hit.normal.x, hit.normal.y}, distance};
        return hit.fraction;
    }};
    m_Tree.RayCast(&visitor, whole);
    return nearest;
}

std::vector<Collider*> CollisionWorld::Overlapping(const Collider& collider) const
{
    if (collider.m_Proxy == b2_nullNode)
        return {};
    const b2Shape& shape = m_Bodies[collider.m_Proxy].Shape();
    return Query(BoundsOf(shape), [&](const Body& other) {
        return other.collider != &collider && b2TestOverlap(&shape, 0, &other.Shape(), 0, IN_PLACE, IN_PLACE);
    });
}

void CollisionWorld::RaiseTriggerContacts()
{
    std::erase_if(m_Triggers, [](const Ref<Collider>& trigger) { return !trigger || !trigger->m_IsTrigger; });
    // A copy is walked, since a handler may call SetTrigger and so grow m_Triggers.
    for (const Ref<Collider>& trigger : std::vector(m_Triggers))
    {
        if (!trigger->IsLive())
            continue;
        Refresh();
        const std::vector<Collider*> touching = Overlapping(*trigger);
        // The new list is stored before any handler runs. If the old one held A and the new one
        // holds A and B, only B is raised. Both sides are tested for life again at each step
        // because an earlier handler may have disabled either.
        const auto before = std::exchange(trigger->m_Touching, {touching.begin(), touching.end()});
        for (Collider* other : touching)
            if (trigger->IsLive() && other->IsLive() &&
                std::ranges::find(before, other, &Ref<Collider>::Get) == before.end())
                trigger->OnTriggerEnter.Raise(*other);
    }
}

} // namespace Lumo
