#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/FrameLoop.h"

#include <sys/mman.h>

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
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

/// One line of the report: the figure, and beside it whether it is within its budget.
void Report(std::string_view what, double figure, std::string_view unit, std::optional<double> budget = {});

/// Does something at the end of every frame, and keeps what each frame took on a clock, that included.
class FrameTimer : public Tracked
{
public:
    FrameTimer(double (*clock)(), const Callback& finishFrame) : m_Mark(clock())
    {
        FrameLoop::OnFrameEnded().Subscribe(*this, [finishFrame, clock, this] {
            Invoke(finishFrame);
            const double now = clock();
            frames.push_back(now - std::exchange(m_Mark, now));
        });
    }

    std::vector<double> frames;

private:
    double m_Mark;
};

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
