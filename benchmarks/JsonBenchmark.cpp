#include "engine/resources/Json.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace Lumo
{
namespace
{

/// `{"0": 0, "1": 1, ...}`: the shape that once took minutes to read, as its members were searched one by one.
std::string ObjectOf(int members)
{
    std::string text = "{";
    for (int i = 0; i < members; ++i)
        text += fmt::format(R"({}"{}": {})", i > 0 ? ", " : "", i, i);
    return text + "}";
}

void ReadObject(benchmark::State& state)
{
    const std::string text = ObjectOf(int(state.range(0)));
    constexpr JsonLimits ROOMY{.bytes = 64 * 1024 * 1024, .entries = 1'000'000};
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::Parse(text, ROOMY));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.SetComplexityN(state.range(0));
}

/// What a reader of outside input does with a text past its limit: refuse it before building anything.
void RefuseObject(benchmark::State& state)
{
    const std::string text = ObjectOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::TryParse(text));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(ReadObject)->Arg(1000)->Arg(10'000)->Arg(100'000)->Arg(600'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(RefuseObject)->Arg(20'000)->Arg(600'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Lumo
