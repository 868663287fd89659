// The engine's own work for a busy frame: updating, posing, sorting and batching, but not rasterising.

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/Particles.h"
#include "engine/platform/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"

#include <benchmark/benchmark.h>

namespace Lumo
{
namespace
{

// A third of these go to each of three draw orders, and the pictures are picked at random.
constexpr int SPRITES = 1000;
constexpr int RIGS = 30;
/// Together these keep a little over 500 particles in the air.
constexpr int EFFECTS = 25;
constexpr float SPARKLE_RATE_SCALE = 8.5f;
constexpr int WARM_UP_FRAMES = 120;
constexpr float FRAME = 1.f / 60;

// Moves its object forward while turning it. A quarter turn a second at one unit a second makes a
// circle of about 0.64 units' radius every four seconds, so the balls stay near where they were
// scattered however many frames run.
class Drifter : public Component
{
public:
    void OnUpdate() override
    {
        Owner().SetLocalRotation(Owner().LocalRotation() + 90 * Time::Delta());
        Owner().SetLocalPosition(Owner().LocalPosition() + Owner().Up() * Time::Delta());
    }
};

Object& Scatter()
{
    Object& object = Scenes::NewObject("Thing");
    object.SetPosition({Random::Game().Float(-7, 7), Random::Game().Float(-14, 13)});
    return object;
}

// The library may call this more than once while it settles the number of iterations, so each call
// builds its own scene and shuts it down at the end.
void EngineFrame(benchmark::State& state)
{
    Application::MountResources();
    const std::vector<Picture> balls = Picture::Under("balls/color/");
    for (int i = 0; i < SPRITES; ++i)
    {
        Object& ball = Scatter();
        ball.Add<Sprite>(Random::Game().Pick(balls), i % 3);
        ball.Add<Drifter>();
    }
    constexpr std::array ANIMALS{"cat", "bear", "frog", "rabbit", "woodpecker", "sheep"};
    for (int i = 0; i < RIGS; ++i)
        Scatter().Add<Skeleton>(ANIMALS[i % ANIMALS.size()], "idle").SetOrder(i % 5);

    std::vector<Particles*> effects;
    for (int i = 0; i < EFFECTS; ++i)
        effects.emplace_back(&Scatter().Add<Particles>("magic_sparkle", 10))->SetRateScale(SPARKLE_RATE_SCALE);
    // Two seconds of game time, 120 frames of 1/60, let the effects fill up before the clock
    // starts.
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame)
        FrameLoop::Step(FRAME);

    // Kept across the iterations, so after the loop it holds what the last frame painted, which
    // the counters below describe.
    DrawList list;
    for (auto _ : state)
    {
        FrameLoop::Step(FRAME);
        ScenePainter::Paint(list);
    }

    // Read before the shutdown, since these point at components of the scene's objects.
    for (const Particles* effect : effects)
        state.counters["particles"] += effect->Count();
    state.counters["draw_calls"] = double(list.Batches().size());
    for (const DrawList::Batch& batch : list.Batches())
        state.counters["quads"] += double(batch.quads.size());
    FrameLoop::Shutdown();
}

BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Lumo
