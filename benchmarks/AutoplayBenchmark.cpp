#include "driver/Driver.h"
#include "driver/Shortcuts.h"
#include "driver/bot/Bot.h"
#include "engine/core/Time.h"
#include "shell/TempFolder.h"

#include <benchmark/benchmark.h>

namespace Lumo
{
namespace
{

/// The whole game under the bot, loading included. The rate of "played" is how many times real time that is.
void AutoplayLevels(benchmark::State& state)
{
    const TempFolder profile;
    Driver driver({.profile = profile.Path()});
    Shortcuts::OpenLevel(driver, 1, LevelMode::NORMAL, {});

    const double start = Time::RealNow();
    for (auto _ : state)
    {
        Shortcuts::OpenLevel(driver, 1, LevelMode::NORMAL, {});
        benchmark::DoNotOptimize(Bot::Autoplay(driver));
    }
    state.counters["played"] = benchmark::Counter(Time::RealNow() - start, benchmark::Counter::kIsRate);
}
// A fixed count, so that it is set up once: a process can start the game only once.
BENCHMARK(AutoplayLevels)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Lumo
