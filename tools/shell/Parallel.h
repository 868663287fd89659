#pragma once

#include <functional>

namespace Lumo
{

/// Runs `work(0)` to `work(count - 1)` on that many threads, each index once, in no set order, and returns when all
/// are done.
void InParallel(int count, int threads, const std::function<void(int)>& work);

} // namespace Lumo
