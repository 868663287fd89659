/*
 * Checks ball views on a real board: their pictures, hits, reuse from the pool, sways, flights and
 * merging. The tests spawn a ball through the fixture, act on it, let simulated time run and then
 * look at the view, its colliders and its callbacks. Views go back to the pool with `Despawn`, so
 * what one use leaves behind could show in the next; `LookOf` turns a view into text to make such
 * remains visible.
 */
#include "balls/BallsTest.h"
#include "board/BaseCollider.h"
#include "board/balls/PowerUpBallView.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"

#include <fmt/core.h>

namespace Lumo
{
namespace
{

using enum BallType;

/// Everything of a ball that the player could see.
std::string LookOf(const BaseBallView& ball)
{
    std::string look;
    for (const Drawable* drawable : ball.Owner().GetAllInChildren<Drawable>(Search::ActiveOnly))
    {
        const Object& part = drawable->Owner();
        const auto* sprite = dynamic_cast<const Sprite*>(drawable);
        // The small offset keeps values that are zero but for rounding from printing as "-0.00" in
        // one text and "0.00" in the other, which would make equal looks differ.
        look += fmt::format("{} {} at {:.2f},{:.2f} scale {:.2f} turn {:.0f} alpha {} order {}\n", part.Name(),
                            sprite ? sprite->GetPicture().Name() : "", part.LocalPosition().x + 0.001f,
                            part.LocalPosition().y + 0.001f, part.Scale().x, part.Rotation() + 0.001f,
                            drawable->Alpha(), drawable->Order());
    }
    return look;
}

TEST_F(BallsTest, EveryRecordOfTheCatalogueHasAViewAndItsPictures)
{
    for (const BallStats& stats : BallsConfigure::Shipped().balls)
    {
        SCOPED_TRACE(fmt::format("{} {} {}", NameOf(stats.type), stats.subtype, NameOf(stats.shield)));
        // An assertion, not an expectation, as the rest of the loop needs the template to spawn
        // from.
        ASSERT_TRUE(Templates::Exists(stats.prefabPath));
        // An empty name means that the record has no such picture, which is allowed.
        for (const std::string& name : {stats.icon, stats.texture, stats.itemTexture})
            EXPECT_TRUE(name.empty() || Picture(name).Exists()) << name;

        BaseBallView& ball = Spawn(stats);
        EXPECT_TRUE(ball.CompareTo(stats.type, stats.subtype, stats.shield));
        float width = 0;
        for (const Drawable* drawable : ball.Owner().GetAllInChildren<Drawable>(Search::ActiveOnly))
            width = std::max(width, drawable->WorldBounds().Size().x);
        // The widest active part must cover more than 80% of the ball's size. A view that draws
        // nothing has a width of 0 and fails here.
        EXPECT_GT(width, ball.Size().x * 0.8f);
        ball.Despawn();
    }
}

TEST_F(BallsTest, WhatAHitDoesToEachShield)
{
    using enum DamageType;
    // One hit on one ball, where `stays` means that the hit costs the ball its shield but not its
    // place on the board.
    struct Case
    {
        BallType type;
        ShieldType shield;
        DamageType damage;
        bool stays;
    };
    // The same shield can answer differently by damage: ice keeps the ball through a normal or
    // rainbow pop but not through fire, and a leaf does not hold against a rocket. Unshielded
    // balls go in each case listed.
    const Case cases[] = {
        {ColorBall, ShieldType::None, NORMAL_POP, false},       {ColorBall, ShieldType::None, RAINBOW_POP, false},
        {ColorBall, ShieldType::Ice, NORMAL_POP, true},         {ColorBall, ShieldType::Ice, RAINBOW_POP, true},
        {ColorBall, ShieldType::Ice, FIRE_POP, false},          {ColorBall, ShieldType::Leaf, NORMAL_POP, true},
        {ColorBall, ShieldType::Leaf, ROCKET_POP, false},       {ColorBall, ShieldType::Rock, FIRE_POP, true},
        {ColorBall, ShieldType::CreeperLeft, NORMAL_POP, true}, {ColorBall, ShieldType::LockRight, NORMAL_POP, false},
        {BoosterFireball, ShieldType::GiftBox, FIRE_POP, true}, {BoosterFireball, ShieldType::None, FIRE_POP, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(fmt::format("{} under {}, damage {}", NameOf(c.type), NameOf(c.shield), int(c.damage)));
        BaseBallView& ball = Spawn(Record(c.type, 0, c.shield));
        const Vec2 place = ball.Owner().Position();
        ball.EnableCollider(true);
        int calls = 0;
        ball.Pop(10, c.damage, [&] { ++calls; });
        // Tested before any time runs, because a popped ball must stop blocking at once and a
        // surviving one must go on blocking.
        EXPECT_EQ(Physics::AtPoint(place) != nullptr, c.stays);

        RunSeconds(2.5f);
        EXPECT_EQ(IsOut(ball), c.stays);
        // The callback reports the ball's own pop, so losing a shield must not call it.
        EXPECT_EQ(calls, c.stays ? 0 : 1);
        if (c.stays)
        {
            EXPECT_EQ(ball.Shield(), ShieldType::None);
            // A ball that was never shielded is the measure: the same picture and the same number
            // of parts under the body show that nothing of the shield is left.
            BaseBallView& plain = Spawn(Record(c.type));
            EXPECT_EQ(ball.ballSprite->GetPicture(), plain.ballSprite->GetPicture());
            EXPECT_EQ(ball.body->Children().size(), plain.body->Children().size());
            plain.Despawn();
            ball.Despawn();
        }
    }
}

TEST_F(BallsTest, APoppedCloudStopsNoShotWhileItParts)
{
    BaseBallView& cloud = Spawn(Record(CloudBall));
    cloud.EnableCollider(true);
    cloud.Pop(0, DamageType::NORMAL_POP, {});
    // The collider has to be gone in the same moment as the pop, while the view itself may take up
    // to a second to leave.
    EXPECT_EQ(Physics::AtPoint(cloud.Owner().Position()), nullptr);
    EXPECT_TRUE(RunUntil([&] { return !IsOut(cloud); }, 1));
}

TEST_F(BallsTest, AReusedViewLooksLikeANewOne)
{
    // Builds a record with nothing but a view path, leaving the other fields at their defaults.
    const auto viewedAs = [](const char* view) {
        return BallStats{.prefabPath = std::string("Prefabs/Balls/") + view};
    };
    const BallStats records[] = {Record(ColorBall, 3, ShieldType::LockLeft),
                                 Record(ColorBall, 1, ShieldType::Creeper),
                                 Record(MaskOffBall, 2),
                                 Record(BoosterRocket, 0, ShieldType::GiftBox),
                                 viewedAs("QuestWorm"),
                                 viewedAs("QuestCrow")};
    for (const BallStats& stats : records)
        for (const float lifeLeft : {0.3f, 3.f})
        {
            SCOPED_TRACE(stats.prefabPath);
            BaseBallView& ball = Spawn(stats);
            const std::string fresh = LookOf(ball);
            // The sway moves the body as well, so that its offset is one more thing that reuse has
            // to undo.
            ball.SwayFrom(ball.PositionInBoard() + Vec2{1, 1}, 3);
            if (stats.prefabPath.starts_with("Prefabs/Balls/Quest"))
                ball.Drop(-10, 1, 0, {});
            else
                ball.Pop(0, DamageType::NORMAL_POP, {});
            RunSeconds(lifeLeft);
            ball.Despawn();

            BaseBallView& again = Spawn(stats);
            // Without the same object back from the pool, the comparison of looks would say
            // nothing about reuse.
            ASSERT_EQ(&again, &ball);
            EXPECT_EQ(LookOf(again), fresh);
            // A timer or tween left from the earlier life would act in these seconds, by taking
            // the ball away or changing its shield.
            RunSeconds(3);
            EXPECT_TRUE(IsOut(again));
            EXPECT_EQ(again.Shield(), stats.shield);
            again.Despawn();
        }
}

TEST_F(BallsTest, SwaysEndAtRestAndLeaveTheCollidersAlone)
{
    BaseBallView& ball = Spawn(Record(ColorBall));
    // A push from the ball's own position has no direction, and must leave the body exactly at
    // rest.
    ball.SwayFrom(ball.PositionInBoard(), 3);
    RunFrames(5);
    EXPECT_EQ(ball.body->LocalPosition(), Vec2(0, 0));

    // A push from the left moves the body to the right. The collider must stay at the ball's
    // centre meanwhile, as aiming and hits depend on its place.
    ball.SwayFrom(ball.PositionInBoard() - Vec2{1, 0}, 3);
    RunFrames(5);
    EXPECT_GT(ball.body->LocalPosition().x, 0.05f);
    EXPECT_NEAR(Distance(ball.Colliders()[0]->Owner().Position(), ball.Owner().Position()), 0, 1e-4f);

    ball.SwayTo(ball.PositionInBoard() + Vec2{0, 1}, 3);
    RunSeconds(2.1f);
    EXPECT_NEAR(Length(ball.body->LocalPosition()), 0, 1e-4f);
}

TEST_F(BallsTest, FlightsEndOnTheLastPointAndTellTheBallsTheyBounceOff)
{
    // Counts the hits that flights report to it.
    struct Bumper : BaseBallView
    {
        int hits = 0;
        void OnBallHitted() override { ++hits; }
    };
    auto& bumper = Scenes::NewObject("Bumper").Add<Bumper>();
    BaseCollider& collider = board->spawner->SpawnBallCollider();
    collider.Configure(&bumper, 0);
    // The second point names a collider that belongs to the bumper, and the last names the
    // bumper's own object. The point at 8, 0 is repeated, so the path also has a stretch without
    // length.
    const std::vector<WayPoint> path{{{0, -9}}, {{8, 0}, collider.Owner()}, {{8, 0}}, {{-3, 10}, bumper.Owner()}};

    BaseBallView& ball = Spawn(Record(ColorBall));
    int arrivals = 0;
    for (const bool waving : {false, true})
    {
        // The first flight ends at the last point, so the second needs the ball put back at the
        // start.
        ball.Owner().SetPosition(path.front().point);
        waving ? ball.MoveSinePath(path, 1, [&] { ++arrivals; }) : ball.MovePath(path, 35, [&] { ++arrivals; });
        RunSeconds(1.2f);
        EXPECT_NEAR(Distance(ball.Owner().Position(), path.back().point), 0, 1e-4f);
    }
    // A single point is no path: the ball logs a message and does not call back, which is why the
    // arrivals stay at 2 below.
    ball.MovePath({path.front()}, 35, [&] { ++arrivals; });
    RunSeconds(1);

    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(bumper.hits, 2);
    EXPECT_EQ(LogCount("only have 1"), 1);
}

TEST_F(BallsTest, PowerUpsMergeOneByOneUpToTheGiraffe)
{
    // The cast to a reference throws if the view is of another class, which ends the test.
    auto& ball = dynamic_cast<Board::PowerUpBallView&>(Spawn(Record(BoosterFireball)));
    // The steps build on one another, since the same ball is used throughout. The second adds a
    // power that the ball already contains: its type stays, but the callback is still due.
    const std::pair<BallType, BallType> steps[] = {{BoosterTripleAim, Booster_Fire_TripleAim},
                                                   {BoosterFireball, Booster_Fire_TripleAim},
                                                   {BoosterLighting, Booster_Fire_TripleAim_Lightning},
                                                   {BoosterRocket, GIRAFFE_BALL}};
    for (const auto& [added, result] : steps)
    {
        bool answered = false;
        ball.CombinePowerUp(added, [&] { answered = true; });
        // No time has run since the call, so the answer must come before `CombinePowerUp` returns.
        EXPECT_TRUE(answered);
        EXPECT_EQ(ball.Type(), result);
        EXPECT_EQ(ball.ballSprite->GetPicture(), Picture(Record(result).icon));
    }
}

} // namespace
} // namespace Lumo
