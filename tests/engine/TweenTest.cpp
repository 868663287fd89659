/*
 * Checks easing curves, single tweens, sequences, paths and shakes by moving one object and
 * reading its position after simulated time. Callbacks add words to diary, which shows their order
 * and which of them never ran. Slides are linear, so an expected x can be worked out from the
 * elapsed time alone.
 */
#include "engine/tween/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Lumo
{
namespace
{

struct TweenTest : EngineTest
{
    Callback Say(std::string word)
    {
        return [this, word] { diary += word; };
    }
    Tween SlideTo(float x, float seconds) { return Tweens::LocalMoveX(thing, x, seconds).SetEase(Ease::Linear); }
    float XAfter(float seconds)
    {
        RunSeconds(seconds);
        // Rounding to hundredths lets the tests compare with exact numbers in spite of small
        // errors summed over many frames.
        return std::round(thing.LocalPosition().x * 100) / 100;
    }

    Object& thing = Scenes::NewObject("Thing");
    std::string diary;
};

TEST(Ease, MatchesTheStandardCurves)
{
    const std::tuple<const char*, float, float> cases[] = {
        {"Linear", 0.3f, 0.3f},         {"InSine", 0.5f, 0.2929f},    {"OutQuad", 0.5f, 0.75f},
        {"InOutCubic", 0.75f, 0.9375f}, {"OutCirc", 0.5f, 0.866f},    {"InBack", 0.5f, -0.0877f},
        {"OutElastic", 0.1f, 1.25f},    {"OutBounce", 0.5f, 0.7656f}, {"InOutExpo", 1, 1},
    };
    for (const auto& [name, t, expected] : cases)
        EXPECT_NEAR(Evaluate(ParseEase(name).value(), t), expected, 1e-3f) << name;
    EXPECT_FALSE(ParseEase("InOut"));
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting)
{
    // The steep rise to 1.2 is where a smooth curve could swing above its key. Past the last key
    // the value stays at 1, and a curve without keys returns its input.
    const Curve curve({{0, 0}, {0.1f, 1.2f}, {1, 1}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1.2f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 1);
    for (int step = 0; step < 100; ++step)
        EXPECT_LE(curve.Evaluate(float(step) / 100), 1.2001f);
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.3f);
}

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueItFindsThen)
{
    const Tween tween =
        SlideTo(20, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).KeepAfterCompletion().OnComplete(Say("done "));
    RunSeconds(0.25f);
    thing.SetLocalPosition({10, 0});
    // One second in, the delay has used 0.5 and the slide is halfway from 10, the place found at
    // its start, to 20. Another 0.75 after the pause puts it a quarter into the way back, at 17.5.
    EXPECT_EQ(XAfter(0.75f), 15);
    tween.Pause();
    EXPECT_EQ(XAfter(1), 15);
    tween.Play();
    EXPECT_EQ(XAfter(0.75f), 17.5f);
    EXPECT_EQ(XAfter(0.75f), 10);
    EXPECT_EQ(diary, "done ");

    tween.Restart();
    // Restart runs the delay again, so one second leads to 15 as before.
    EXPECT_EQ(XAfter(1), 15);
    tween.Complete();
    EXPECT_EQ(XAfter(1), 10);
    EXPECT_EQ(diary, "done done ");
}

TEST_F(TweenTest, CompletesUnlessItsOwnerOrItselfIsEnded)
{
    auto guard = std::make_unique<Tracked>();
    Object& doomed = thing.AddChild("Doomed");
    Object& hidden = thing.AddChild("Hidden");
    SlideTo(1, 0).OnComplete(Say("instant "));
    const Tween killed = SlideTo(1, 1).OnComplete(Say("killed "));
    SlideTo(1, 1).EndWith(*guard).OnComplete(Say("unguarded "));
    Tweens::Scale(doomed, 2, 1).OnUpdate([&] { doomed.Destroy(); }).OnComplete(Say("destroyed "));
    // Hiding the object does not end its tween, whereas destroying it does: "hidden" is said and
    // "destroyed" is not.
    Tweens::Scale(hidden, 2, 1).OnUpdate([&] { hidden.SetActive(false); }).OnComplete(Say("hidden "));
    RunSeconds(0.5f);
    killed.Kill();
    guard.reset();
    RunSeconds(1);

    Time::SetScale(0);
    SlideTo(1, 1).OnComplete(Say("frozen "));
    SlideTo(1, 1).UseRealTime().OnComplete(Say("real "));
    RunSeconds(2);
    EXPECT_EQ(diary, "instant hidden real ");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderThroughLoops)
{
    // One round lasts 3 seconds: a at 0, b at 0.5, c at 1, d at 2.5 and e at 3. Join starts beside
    // the last appended slide, at 2, while InsertCallback counts from the start of the sequence.
    Sequence(thing)
        .AppendCallback(Say("a"))
        .Append(SlideTo(10, 1).OnComplete(Say("c")))
        .AppendInterval(1)
        .Append(SlideTo(30, 1))
        .Join(Tweens::Delay(thing, 0.5f, Say("d")))
        .InsertCallback(0.5f, Say("b"))
        .AppendCallback(Say("e"))
        .SetLoops(2)
        .OnComplete(Say("!"));
    for (const auto& [seconds, x] : {std::pair{0.5f, 5.f}, {1, 10}, {1, 20}, {1, 5}, {2, 20}, {0.5f, 30}})
        EXPECT_EQ(XAfter(seconds), x);
    EXPECT_EQ(diary, "abcdeabcde!");
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps)
{
    Sequence(thing).Append(SlideTo(10, 1)).Append(SlideTo(30, 1)).SetLoops(Tween::FOREVER, LoopType::Yoyo);
    RunSeconds(0.5f);
    // Samples fall at 1.5, 2.5, 3.5, 4.5 and 5.5 seconds. With rounds of 2 seconds run back and
    // forth, these are the places 1.5, 1.5, 0.5, 0.5 and 1.5 within the sequence.
    for (const float x : {20, 20, 5, 5, 20})
        EXPECT_EQ(XAfter(1), x);
}

TEST_F(TweenTest, ASequenceOutlivesAMemberButNotItsOwnKill)
{
    Object& child = thing.AddChild("Child");
    Sequence(thing)
        .Append(Tweens::Scale(child, 2, 1).OnComplete(Say("member ")))
        .InsertCallback(0.5f, [&] { child.Destroy(); })
        .AppendCallback(Say("on "))
        .AppendCallback([this] { Tweens::Kill(thing); })
        .AppendCallback(Say("too far "))
        .OnComplete(Say("complete "));
    RunSeconds(2);
    EXPECT_EQ(diary, "on ");
}

TEST_F(TweenTest, PathsAreWalkedAtAnEvenSpeedAndCanTurnTheObject)
{
    // The way from (0, 0) is 1 + 0 + 3 = 4 long, so half the time covers 2 and ends at (1, 1). The
    // repeated point adds no length and must not upset the speed or the facing.
    Tweens::MoveAlong(thing, {{1, 0}, {1, 0}, {1, 3}}, 1, {.facing = 0}).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_LT(Distance(thing.Position(), {1, 1}), 1e-3f);
    EXPECT_NEAR(thing.Rotation(), 90, 1e-3f);

    const Vec2 arch[] = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    EXPECT_LT(Distance(Path(arch, PathShape::CubicBezier).PointAt(0.5f), {2, 3}), 1e-3f);
    EXPECT_LT(Distance(Path(arch, PathShape::CatmullRom).PointAt(0.5f), {2, 4.5f}), 1e-3f);
}

TEST_F(TweenTest, AShakeComesBackToRest)
{
    thing.SetLocalPosition({3, 3});
    Tweens::Shake(thing, 1, {.strength = {1, 0}});
    EXPECT_NE(XAfter(0.1f), 3);
    // The strength has no y part, so y must not move at all, not even by a rounding error.
    EXPECT_EQ(thing.LocalPosition().y, 3);
    EXPECT_EQ(XAfter(1), 3);
}

} // namespace
} // namespace Lumo
