/*
 * Runs the scene layer frame by frame and checks hooks, loads, reparenting, clones, events,
 * pooling, touches and background jobs. Many tests append words to one diary string from hooks and
 * callbacks and compare the whole string, so a missing, extra or misplaced call shows as a wrong
 * sentence. Destruction and scene loads take effect only once frames run, so the place of
 * RunFrames between the steps matters.
 */
#include "engine/core/Tasks.h"
#include "engine/platform/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

#include <atomic>
#include <thread>

namespace Lumo
{
namespace
{

/// Writes a word into a shared diary for each hook.
struct Diarist : Component
{
    explicit Diarist(std::string& diary) : diary(diary) {}
    void OnCreate() override { diary += "create" + suffix + " "; }
    void OnEnable() override { diary += "enable "; }
    void OnStart() override { diary += "start "; }
    void OnUpdate() override { diary += "update "; }
    void OnLateUpdate() override { diary += "late "; }
    void OnDisable() override { diary += "disable "; }
    void OnDestroy() override { diary += "destroy "; }
    void OnFocus(bool hasFocus) override { diary += hasFocus ? "focus " : "blur "; }

    std::string& diary;
    std::string suffix;
};

struct SceneTest : EngineTest
{
    // The body runs before diary is destroyed, so a hook that fires during Shutdown still writes
    // into a live string.
    ~SceneTest() override { FrameLoop::Shutdown(); }
    std::string TakeDiary() { return std::exchange(diary, {}); }

    std::string diary;
};

TEST_F(SceneTest, HooksRunInOrderAndCreationWaitsForTheBuilder)
{
    // The suffix is set after Add has returned, so the mark in "create!" proves that OnCreate
    // waits until the builder is done.
    const Template recipe("Things/Thing", [&](Object& object) { object.Add<Diarist>(diary).suffix = "!"; });
    Object& thing = recipe.Instantiate();
    EXPECT_EQ(thing.Name(), "Thing");
    EXPECT_EQ(TakeDiary(), "create! enable ");

    RunFrames(2);
    FrameLoop::SetFocus(false);
    EXPECT_EQ(TakeDiary(), "start update late update late blur ");

    // The frame spent inactive adds no update, and waking up repeats enable but not start.
    thing.SetActive(false);
    RunFrames();
    thing.SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeDiary(), "disable enable update late ");

    const Ref<Object> handle = thing;
    const Ref<Diarist> component = thing.Get<Diarist>();
    // Destroy takes effect later: the handle still holds, and the component gets one more update
    // and late before disable and destroy.
    thing.Destroy();
    EXPECT_TRUE(handle);
    RunFrames();
    EXPECT_EQ(TakeDiary(), "update late disable destroy ");

    recipe.Instantiate(); // Takes over the freed slots, which must not bring the old handles back to life.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
}

TEST_F(SceneTest, AnObjectThatWasNeverActiveGetsNoHooks)
{
    Object& parent = Scenes::NewObject("Parent");
    // Switched off before the child exists, so the Diarist is never active: Find passes over it,
    // and even its destruction adds no word.
    parent.SetActive(false);
    parent.AddChild("Child").Add<Diarist>(diary);
    RunFrames();
    EXPECT_EQ(Scenes::Find<Diarist>(), nullptr);
    parent.Destroy();
    RunFrames();
    EXPECT_EQ(diary, "");
}

TEST_F(SceneTest, ASingleLoadReplacesAllButWhatIsKept)
{
    for (const std::string name : {"First", "Extra", "Second"})
        Scenes::Register(name, [name](Object& root) { root.AddChild(name + " thing").SetTag(name); });
    Scenes::Load("First");
    Scenes::Load("Extra", LoadMode::Additive);
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), "First");
    // Positions follow the order of registration, which other tests in this process may have begun.
    const int first = Scenes::ActivePosition();
    const Ref<Object> lost = Scenes::FindByTag("First");
    const Ref<Object> kept = Scenes::FindByName("Extra thing");
    ASSERT_TRUE(lost && kept);
    kept->KeepAcrossLoads();

    Scenes::Load("Second");
    // A name that was never registered is logged once and does not cancel the load of Second
    // requested just before it.
    Scenes::Load("Nowhere");
    RunFrames();
    EXPECT_FALSE(lost);
    EXPECT_EQ(Scenes::FindByTag("Extra"), kept.Get());
    EXPECT_FALSE(Scenes::IsLoaded("Extra"));
    EXPECT_EQ(Scenes::ActivePosition(), first + 2);
    EXPECT_EQ(LogCount("Nowhere"), 1);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceAndRefusesALoop)
{
    Object& parent = Scenes::NewObject("Parent");
    parent.SetLocalPosition({5, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale(2);
    Object& child = Scenes::NewObject("Child");
    child.SetPosition({5, 5});

    child.SetParent(&parent);
    // Seen from the parent, the world offset (5, 5) - (5, 1) = (0, 4) turns back by 90 degrees to
    // (4, 0) and is halved to (2, 0).
    EXPECT_LT(Distance(child.LocalPosition(), {2, 0}), 1e-5f);
    EXPECT_EQ(child.Scale(), Vec2(1, 1));
    EXPECT_EQ(child.Rotation(), 0);
    parent.SetLocalPosition({0, 0});
    EXPECT_LT(Distance(child.Position(), {0, 4}), 1e-5f);

    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
}

TEST_F(SceneTest, ACloneIsWiredToItsOwnChildren)
{
    struct Holder : Component
    {
        Ref<Object> part;
    };
    const Object& first =
        Template("Row", [](Object& row) { row.Add<Holder>().part = row.AddChild("Part"); }).Instantiate();
    const Object* second = first.Clone(nullptr);
    ASSERT_TRUE(second);
    // A handle copied as it stands would still point at the first row's part, whose parent is
    // first.
    EXPECT_EQ(second->Get<Holder>()->part->Parent(), second);
}

TEST_F(SceneTest, AnEventSurvivesWhatItsListenersDo)
{
    auto event = std::make_unique<Event<int>>();
    auto gone = std::make_unique<Tracked>();
    const Tracked first;
    const Tracked second;
    const Tracked third;
    // This listener changes the list while it is being walked: those of gone and second drop out
    // of the round, and the two added here wait for the next. In round two "third2" is written,
    // then event.reset() destroys the event inside its own Raise, which must end there without
    // reaching the last listener.
    event->SubscribeOnce(first, [&](int n) {
        diary += fmt::format("once{} ", n);
        gone.reset();
        event->Unsubscribe(second);
        event->Subscribe(first, [&](int) { event.reset(); });
        event->Subscribe(third, [&](int) { diary += "after the end "; });
    });
    event->Subscribe(*gone, [&](int) { diary += "destroyed "; });
    event->Subscribe(second, [&](int) { diary += "unsubscribed "; });
    event->Subscribe(third, [&](int n) { diary += fmt::format("third{} ", n); });

    event->Raise(1);
    event->Raise(2);
    EXPECT_EQ(diary, "once1 third1 third2 ");
}

TEST_F(SceneTest, ThePoolReusesInstancesAndForgivesBadReturns)
{
    Pool& pool = Scenes::NewObject("Pool").Add<Pool>();
    const Template recipe("Balls/Ball", [](Object& ball) { ball.AddChild("Shine").Add<Component>(); });
    Object& ball = pool.Spawn(recipe, {1, 2});
    Object& shine = *ball.Find("Shine");
    // The routine and the tween belong to the ball's first life. Neither may write after Despawn,
    // although the same child is in use again.
    shine.Get<Component>()->After(0.1f, [&] { diary += "routine "; });
    Tweens::Scale(shine, 2, 0.1f).OnComplete([&] { diary += "tween "; });
    ball.SetLocalScale(0);
    const auto firstLife = pool.SpawnId(ball);

    pool.Despawn(ball);
    // A second return must not list the ball twice, or the next two spawns would share one object.
    pool.Despawn(ball);
    EXPECT_EQ(&pool.Spawn(recipe, {3, 4}), &ball);
    EXPECT_NE(&pool.Spawn(recipe, {3, 4}), &ball);
    EXPECT_NE(pool.SpawnId(ball), firstLife);
    EXPECT_EQ(ball.Position(), Vec2(3, 4));
    EXPECT_EQ(ball.LocalScale(), Vec2(1, 1));

    const Ref<Object> stranger = Scenes::NewObject("Stranger");
    // The pool did not spawn this object, so it is destroyed instead of being kept for reuse.
    pool.Despawn(*stranger);
    RunSeconds(1);
    EXPECT_EQ(diary, "");
    EXPECT_FALSE(stranger);

    pool.DespawnAll();
    EXPECT_EQ(pool.IdleCount(recipe), 2);
    pool.DestroyIdle("Balls/");
    EXPECT_EQ(pool.IdleCount(recipe), 0);
}

TEST_F(SceneTest, AClickInsideOneFrameStillHasEveryPhase)
{
    // All four inputs arrive before a single frame has run. They are spread over three frames,
    // with the two moves sharing one Moved.
    Input::FingerDown({1, 1});
    Input::FingerMove({2, 2});
    Input::FingerMove({4, 1});
    Input::FingerUp();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended})
    {
        RunFrames();
        ASSERT_TRUE(Input::CurrentTouch());
        EXPECT_EQ(Input::CurrentTouch()->phase, phase);
    }
    EXPECT_EQ(Input::CurrentTouch()->position, Vec2(4, 1));
    RunFrames();
    EXPECT_FALSE(Input::CurrentTouch());
}

TEST_F(SceneTest, ABatchOfJobsReportsOnTheMainThreadEvenIfOneThrows)
{
    std::atomic<int> done = 0;
    std::vector<Callback> jobs(20, [&] { ++done; });
    jobs.emplace_back([] { throw std::runtime_error("bad job"); });
    std::thread::id reporter;
    // The report still comes when a job throws, and it runs on the main thread, so it can write to
    // diary without a lock.
    Tasks::Run(jobs, [&] {
        reporter = std::this_thread::get_id();
        diary += fmt::format("{} done", done.load());
    });
    RunFrames(2);
    EXPECT_EQ(diary, "20 done");
    EXPECT_EQ(reporter, std::this_thread::get_id());
    EXPECT_EQ(LogCount("bad job"), 1);
}

} // namespace
} // namespace Lumo
