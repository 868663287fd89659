#pragma once

#include <sys/mman.h>

#include <functional>
#include <type_traits>
#include <vector>

struct SDL_Renderer;

/// What the budgets are measured with. Times are milliseconds, and sizes megabytes.
namespace Lumo::Budgets
{

constexpr int SCREEN_WIDTH = 540;
constexpr int SCREEN_HEIGHT = 960;

double WallTime();
/// Processor time, which a busy machine hardly inflates. That of the process includes a software rasteriser's threads.
double ThreadTime();
double ProcessTime();
/// Of all the child processes that have ended.
double ChildrenTime();

double PeakMemory();
/// What has been allocated and not freed.
double HeapInUse();

double Percentile(std::vector<double> samples, double percent);

/// Waits until all that was drawn has been rasterised.
void FinishDrawing(SDL_Renderer& renderer);

/// Throws if it fails there.
void RunInChildProcess(const std::function<void()>& work);

/// Measures in a process of its own: the game starts only once in each, and each has its own peak of memory.
template <class Figures>
Figures Apart(Figures (*measure)())
{
    static_assert(std::is_trivially_copyable_v<Figures>);
    void* shared = mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    RunInChildProcess([&] { new (shared) Figures(measure()); });
    const Figures figures = *static_cast<Figures*>(shared);
    munmap(shared, sizeof(Figures));
    return figures;
}

} // namespace Lumo::Budgets
