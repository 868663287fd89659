/*
 * Times how the rules resolve one shot on boards of 25, 100 and 400 rows, and fits the times to
 * linear growth. Each iteration then applies the plan and puts the saved rules back with the clock
 * stopped.
 */
#include "engine/core/Random.h"
#include "levels/PaperBoard.h"

#include <benchmark/benchmark.h>

namespace Lumo
{
namespace
{

constexpr int COLUMNS = 21;

LevelData FullBoard(int rows, int colors)
{
    LevelData level(rows, COLUMNS);
    Random random(1);
    // Every other index over an odd number of columns staggers the rows: row 0 fills columns 0, 2
    // to 20, and row 1 starts at index 22, which is column 1.
    for (int cell = 0; cell < rows * COLUMNS; cell += 2)
        level.AddBallAtIndex(std::make_shared<BallGroup>(BallGroup{{.subtype = random.Int(0, colors)}, {cell}}), cell);
    return level;
}

/// All that the rules do for one shot under the middle of a full board: match, blasts, drops and upkeep.
void PlanShot(benchmark::State& state, BallType shot, int colors)
{
    const int rows = int(state.range(0));
    PaperBoard board(FullBoard(rows, colors));
    const BoardRules untouched = board.Rules();
    // Adding the row's parity keeps the shot on the same stagger: column 11 for 25 rows, column 10
    // for 100.
    BallState* const shots[] = {&board.NewBall({.type = shot}, board.Grid().IndexOf({rows, COLUMNS / 2 + rows % 2}))};

    for (auto _ : state)
    {
        const ShotPlan plan = board.Rules().Resolve(shots);
        state.PauseTiming();
        state.counters["removed"] = double(plan.pop.size() + plan.drop.size());
        board.EndTurn(plan);
        for (BallState* ball : plan.drop)
            ball->Damage().Reset();
        board.Rules() = untouched;
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(PlanShot, FiveColours, BallType::ColorBall, 5)->Apply(Sizes);
BENCHMARK_CAPTURE(PlanShot, WholeBoardMatches, BallType::ColorBall, 1)->Apply(Sizes);
BENCHMARK_CAPTURE(PlanShot, LargestBlast, BallType::Booster_Fire_Lightning_Rocket, 5)->Apply(Sizes);

} // namespace
} // namespace Lumo
