#include "shell/Parallel.h"

#include <atomic>
#include <thread>
#include <vector>

namespace Lumo
{

void InParallel(int count, int threads, const std::function<void(int)>& work)
{
    std::atomic<int> next = 0;
    std::vector<std::jthread> workers;
    for (int thread = 0; thread < threads; ++thread)
        workers.emplace_back([&] {
            for (int i = next++; i < count; i = next++)
                work(i);
        });
}

} // namespace Lumo
