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

constexpr int SPRITES = 1000;
constexpr int RIGS = 30;
constexpr int PARTICLES = 500;
constexpr float FRAME = 1.f / 60;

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
    const auto particleCount = [&] {
        int count = 0;
        for (const Particles* effect : effects)
            count += effect->Count();
        return count;
    };
    for (int frame = 0; frame < 600 && particleCount() < PARTICLES; ++frame)
    {
        effects.push_back(&Scatter().Add<Particles>("magic_sparkle", 10));
        for (int i = 0; i < 60; ++i)
            FrameLoop::Step(FRAME);
    }

    DrawList list;
    for (auto _ : state)
    {
        FrameLoop::Step(FRAME);
        ScenePainter::Paint(list);
    }

    state.counters["particles"] = particleCount();
    state.counters["draw_calls"] = double(list.Batches().size());
    for (const DrawList::Batch& batch : list.Batches())
        state.counters["quads"] += double(batch.quads.size());
    FrameLoop::Shutdown();
}

BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Lumo
