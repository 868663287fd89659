/*
 * Hands out indices from one shared counter, so a thread that finishes early takes the next one.
 */
#include "shell/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Lumo
{

void InParallel(int count, int threads, const std::function<void(int)>& work)
{
    std::atomic<int> next = 0;
    std::mutex failing;
    std::exception_ptr failure;
    {
        // The threads join at the end of this block, so `failure` can be read below without the
        // lock.
        std::vector<std::jthread> workers;
        for (int thread = 0; thread < std::max(threads, 1); ++thread)
            workers.emplace_back([&] {
                for (int i = next++; i < count; i = next++)
                    try
                    {
                        work(i);
                    }
                    catch (...)
                    {
                        const std::scoped_lock lock(failing);
                        if (!failure)
                            failure = std::current_exception();
                        // Ends every worker's loop at its next index, while work already begun
                        // runs on.
                        next = count;
                    }
            });
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Lumo
