#pragma once

#include <functional>

namespace Lumo
{

/// Runs `work(0)` to `work(count - 1)` on that many threads (at least one), each index once, in no set order, and
/// returns when all are done. The first exception that a piece of work throws stops the indices not yet begun, and
/// is thrown again here once every thread has finished.
void InParallel(int count, int threads, const std::function<void(int)>& work);

} // namespace Lumo
