/*
 * Checks when coroutine routines resume, how they end and whether they release what they hold. The
 * fixture's routines append words to a shared diary, so one string shows both what ran and in
 * which order. Components start the routines, and running frames resumes them. Handles serve to
 * follow, stop or query a routine.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Lumo
{
namespace
{

struct RoutineTest : EngineTest
{
    // The word is taken by value, so the coroutine keeps its own copy after the caller's temporary
    // has gone.
    Routine Say(Wait wait, std::string word)
    {
        co_await wait;
        diary += word;
    }

    /// Runs the step inside a nested routine, while holding on to `token`.
    Routine Nested(Callback step, std::shared_ptr<int> token)
    {
        // The outer routine resumes only when the inner one has finished, so "outer" follows
        // "inner" or is never written.
        co_await Inner(std::move(step));
        diary += fmt::format("outer{} ", *token);
    }

    Routine Inner(Callback step)
    {
        // Puts the step off to a later frame, so that StartRoutine has returned its handle before
        // the step uses it.
        co_await NextFrame();
        step();
        diary += "stepped ";
        co_await Seconds(0.1f);
        diary += "inner ";
    }

    Routine Follow(RoutineHandle other)
    {
        co_await other;
        diary += "followed ";
    }

    static Component& NewActor() { return Scenes::NewObject("Actor").Add<Component>(); }

    std::string diary;
};

TEST_F(RoutineTest, EachWaitLastsAsLongAsItSays)
{
    Component& actor = NewActor();
    // At half speed, game time needs twice as many frames as real time to reach the same 0.1
    // seconds.
    Time::SetScale(0.5f);
    bool open = false;
    actor.StartRoutine(Say(EndOfFrame(), "end "));
    actor.StartRoutine(Say(Seconds(0.1f), "game "));
    actor.StartRoutine(Say(RealSeconds(0.1f), "real "));
    actor.StartRoutine(Say(NextFrame(), "frame "));
    actor.StartRoutine(Say(Seconds(0), "zero "));
    actor.StartRoutine(Follow(actor.StartRoutine(Say(Until([&] { return open; }), "open "))));
    actor.StartRoutine(Say(Until([] { return true; }), "now "));

    for (int frame = 1; frame <= 12; ++frame)
    {
        diary += fmt::format("{}:", frame);
        // Set before the frame runs, so the condition is first true in frame 3, and the routine
        // that follows it resumes in that same frame.
        open = frame >= 3;
        RunFrames();
    }
    // A condition that already holds does not wait at all, so "now" comes before the first frame,
    // whereas zero seconds still take one. The real wait ends in frame 6 and the scaled one in
    // frame 12.
    EXPECT_EQ(diary, "now 1:frame zero end 2:3:open followed 4:5:6:real 7:8:9:10:11:12:game ");
}

TEST_F(RoutineTest, ARoutineEndedFromInsideRunsToItsNextWaitAndFreesItsFrames)
{
    using Ending = std::function<void(Component&, const RoutineHandle&)>;
    // Ending a routine from within does not cut it off at once: it still writes "stepped" and goes
    // no further than its next wait. Disabling the component does not end it, but deactivating the
    // object does, even if it is active again straight away. A throw skips "stepped" too.
    const std::tuple<const char*, Ending, const char*> cases[] = {
        {"left alone", [](Component&, auto&) {}, "stepped inner outer7 "},
        {"disabled", [](Component& actor, auto&) { actor.SetEnabled(false); }, "stepped inner outer7 "},
        {"stopped", [](Component&, auto& handle) { handle.Stop(); }, "stepped "},
        {"all stopped", [](Component& actor, auto&) { actor.StopAllRoutines(); }, "stepped "},
        {"destroyed", [](Component& actor, auto&) { actor.Owner().Destroy(); }, "stepped "},
        {"deactivated for a moment",
         [](Component& actor, auto&) {
             actor.Owner().SetActive(false);
             actor.Owner().SetActive(true);
         },
         "stepped "},
        {"threw", [](Component&, auto&) { throw std::runtime_error("bad step"); }, ""},
    };
    for (const auto& [name, ending, expected] : cases)
    {
        SCOPED_TRACE(name);
        diary.clear();
        Component& actor = NewActor();
        const auto token = std::make_shared<int>(7);
        RoutineHandle handle;
        // The lambda takes the handle by reference, because the handle gets its value only after
        // the lambda has been made.
        handle = actor.StartRoutine(Nested([&] { ending(actor, handle); }, token));
        RunSeconds(1);
        EXPECT_EQ(diary, expected);
        EXPECT_FALSE(handle.IsRunning());
        // Nested holds the other copy of the token, so a count of one shows that its coroutine
        // frame has been destroyed.
        EXPECT_EQ(token.use_count(), 1);
    }
    EXPECT_EQ(LogCount("bad step"), 1);
}

TEST_F(RoutineTest, NothingStartsOnAnInactiveObjectAndAConditionMayStopItsOwnRoutine)
{
    Component& actor = NewActor();
    const std::uint64_t start = Time::Frame();
    // The condition stops the routine that owns it and then reads its captured string. The closure
    // must therefore stay alive until the call returns, even though its routine has ended.
    const auto stopsItself = [&actor, start, word = std::string(100, 'x')] {
        actor.StopAllRoutines();
        return Time::Frame() > start && !word.empty();
    };
    // A condition is first tested as the routine starts, so the frame check puts the stopping off
    // to a later frame. The condition then returns true, but "stopped" must not be written.
    actor.StartRoutine(Say(Until([=] { return Time::Frame() > start && stopsItself(); }), "stopped"));
    RunFrames(2);

    actor.Owner().SetActive(false);
    // This condition would hold at once, so the word would be in the diary if the routine had
    // started at all.
    EXPECT_FALSE(actor.StartRoutine(Say(Until([] { return true; }), "inactive")).IsRunning());
    EXPECT_EQ(diary, "");
}

} // namespace
} // namespace Lumo
