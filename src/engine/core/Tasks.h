#pragma once

#include "engine/core/Callback.h"

#include <vector>

/// Two worker threads, and the way back from them to the main thread.
namespace Lumo::Tasks
{

/// Runs the jobs on the workers, then `whenAllDone` on the main thread. A job that throws is logged and counts as done.
void Run(std::vector<Callback> jobs, Callback whenAllDone = {});

/// Runs the callback at the start of the next frame. Safe from any thread.
void OnMainThread(Callback callback);

/// Blocks until the workers have nothing left to do. On simulated time this keeps their results on the same frame.
void WaitUntilIdle();

/// Runs what has been handed to the main thread; for the frame loop.
void Dispatch();
/// Waits for the workers and drops what has not been dispatched; for the frame loop.
void Shutdown();

} // namespace Lumo::Tasks
