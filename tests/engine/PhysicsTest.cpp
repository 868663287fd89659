/*
 * Checks raycasts, point queries and triggers against circles and boxes placed by hand. Changes to
 * colliders and their objects are followed at once by a query, without running a frame, so stale
 * positions or layers would show. Triggers report during frames instead, which is why that test
 * runs some after each move.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Lumo
{
namespace
{

struct PhysicsTest : EngineTest
{
    static Collider& Circle(Vec2 center, float radius = 1)
    {
        Object& object = Scenes::NewObject("Shape");
        object.SetPosition(center);
        auto& collider = object.Add<Collider>();
        collider.SetCircle(radius);
        object.FinishAssembly();
        return collider;
    }

    // Rounds to hundredths so that distances can be compared exactly, and gives -1 when nothing is
    // hit.
    static float DistanceUp(LayerMask layers = LayerMask::All())
    {
        const auto hit = Physics::Raycast({0, 0}, {0, 1}, 1000, layers);
        return hit ? std::round(hit->distance * 100) / 100 : -1;
    }
};

TEST_F(PhysicsTest, RaysSeeEveryChangeAtOnce)
{
    const Collider& far = Circle({0, 20});
    Collider& near = Circle({0, 10});
    Object& board = Scenes::NewObject("Board");
    // The circle keeps its place in the world, so its edge is still met at 10 - 1 = 9.
    near.Owner().SetParent(&board);
    EXPECT_EQ(DistanceUp(), 9);
    board.SetPosition({0, -2});
    EXPECT_EQ(DistanceUp(), 7);
    board.SetLocalScale(2);
    // Both offset and radius double: the centre lies at -2 + 20 = 18 and the radius is 2, which
    // gives 16.
    EXPECT_EQ(DistanceUp(), 16);
    far.Owner().SetLayer("Far");
    EXPECT_EQ(DistanceUp({"Far"}), 19);
    near.SetEnabled(false);
    EXPECT_EQ(DistanceUp(), 19);
    far.Owner().SetActive(false);
    EXPECT_EQ(DistanceUp(), -1);
    near.SetEnabled(true);
    EXPECT_EQ(DistanceUp(), 16);
    board.Destroy();
    RunFrames();
    EXPECT_EQ(DistanceUp(), -1);
}

TEST_F(PhysicsTest, ARayThatStartsInsideACircleHitsIt)
{
    Circle({0, 5});
    const Collider& around = Circle({0.2f, 0});
    const auto hit = Physics::Raycast({0, 0}, {0, 3}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &around);
    EXPECT_EQ(hit->point, Vec2(0, 0));
    // From inside there is no surface to meet, so the hit is at the start and its normal faces
    // back along the ray, with length 1 although the direction has length 3.
    EXPECT_EQ(hit->normal, Vec2(0, -1));
}

TEST_F(PhysicsTest, ATurnedBoxGivesItsFaceAsTheNormal)
{
    Collider& box = Circle({0.5f, 5});
    box.SetBox({2, 2});
    box.Owner().SetRotation(45);
    const auto hit = Physics::Raycast({0, 0}, {0, 1}, 100);
    ASSERT_TRUE(hit);
    // The ray passes left of the turned box's lowest corner and meets its lower left face. That
    // face sends an upward ray straight to the left.
    EXPECT_LT(Distance(Reflected({0, 1}, hit->normal), {-1, 0}), 1e-4f);
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 0}, 100));
}

TEST_F(PhysicsTest, APointFindsTheNearestDepth)
{
    Circle({0, 0});
    const Collider& front = Circle({0, 0});
    Circle({0, 0});
    front.Owner().SetLocalDepth(-1);
    EXPECT_EQ(Physics::AtPoint({0.5f, 0.5f}), &front);
    // The point is inside the circle's bounding square but about 1.27 from the centre, beyond the
    // radius of 1.
    EXPECT_EQ(Physics::AtPoint({0.9f, 0.9f}), nullptr);
}

TEST_F(PhysicsTest, ATriggerReportsEachEntryOnce)
{
    Circle({0, 5});
    Collider& trigger = Circle({0, 0});
    trigger.SetTrigger(true);
    int entries = 0;
    trigger.OnTriggerEnter.Subscribe(trigger, [&](Collider&) { ++entries; });
    // Two circles of radius 1 overlap when their centres are less than 2 apart, here around y = 5.
    // Moving from 4 to 5 stays inside and adds nothing; going out to 9 and back to 6 counts as a
    // second entry.
    for (const auto& [y, expected] : {std::pair{2.f, 0}, {4, 1}, {5, 1}, {9, 1}, {6, 2}})
    {
        trigger.Owner().SetPosition({0, y});
        RunFrames(2);
        EXPECT_EQ(entries, expected) << "at " << y;
    }
}

} // namespace
} // namespace Lumo
