/*
 * Reads the system's clocks and memory counters as milliseconds and megabytes, prints figures
 * against budgets, and runs work in forked children. The clocks count from points of their own, so
 * only the difference of two readings means anything.
 */
#include "Meters.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>

namespace Lumo::Budgets
{
namespace
{

constexpr double KILO = 1024;

double Read(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

} // namespace

double WallTime()
{
    return Read(CLOCK_MONOTONIC);
}

double ThreadTime()
{
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessTime()
{
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

double ChildrenTime()
{
    // The system adds a child here only once it has been waited for, as RunInChildProcess does.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double PeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes.
    return double(usage.ru_maxrss) / KILO;
}

double HeapInUse()
{
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from the first number and counted in
    // the second.
    return double(heap.uordblks + heap.hblkhd) / KILO / KILO;
}

void Report(std::string_view what, double figure, std::string_view unit, std::optional<double> budget)
{
    const std::string verdict = budget ? fmt::format("{} {}", figure <= *budget ? "within" : "OVER", *budget) : "";
    fmt::print("  {:<44}{:>8.2f} {:<4}{}\n", what, figure, unit, verdict);
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double percent)
{
    std::ranges::sort(samples);
    // The nearest rank: of 300 samples, 50 gives index 149.5, rounded to 150, and 100 gives 299,
    // the largest.
    return samples.at(std::size_t(std::lround(double(samples.size() - 1) * percent / 100)));
}

void FinishDrawing(SDL_Renderer& renderer)
{
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading back even one pixel makes SDL carry out the queued drawing first.
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void RunInChildProcess(const std::function<void()>& work)
{
    // Text still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0)
    {
        try
        {
            work();
        }
        catch (const std::exception& error)
        {
            fmt::print(stderr, "{}\n", error.what());
            _exit(EXIT_FAILURE);
        }
        // Leaves without the exit handlers and static destructors inherited from the parent. It
        // does not flush stdout either, which is why Report does.
        _exit(EXIT_SUCCESS);
    }
    // A child ended by a signal also has a status other than zero, so a crash throws here too.
    if (int status = 0; child < 0 || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error("A measurement failed");
}

} // namespace Lumo::Budgets
