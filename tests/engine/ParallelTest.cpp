/*
 * Checks how InParallel shares out indices and how it passes on a failure. Atomic counters record
 * the work, since the callbacks may run on several threads at once.
 */
#include "shell/Parallel.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Lumo
{
namespace
{

TEST(ParallelTest, EveryIndexRunsOnceEvenWithNoThreadsAsked)
{
    // Counts below one must still get the work done.
    for (const int threads : {-1, 0, 1, 4})
    {
        std::vector<std::atomic<int>> runs(50);
        InParallel(int(runs.size()), threads, [&](int i) { ++runs[i]; });
        for (const auto& count : runs)
            EXPECT_EQ(count, 1) << threads << " threads";
    }
}

TEST(ParallelTest, AThrowInOneThreadReachesTheCallerAfterTheOthersHaveStopped)
{
    std::atomic<int> finished = 0;
    const auto run = [&] {
        InParallel(200, 4, [&](int i) {
            if (i == 3)
                throw std::runtime_error("level 3 hangs");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++finished;
        });
    };
    EXPECT_THAT(run, testing::ThrowsMessage<std::runtime_error>("level 3 hangs"));
    // Without an early stop, all 199 other indices would finish. The millisecond of sleep keeps
    // them from getting far before index 3 throws.
    EXPECT_LT(finished, 100) << "no new work begins once one has failed";
}

} // namespace
} // namespace Lumo
