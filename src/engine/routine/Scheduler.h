#pragma once

#include "engine/routine/Routine.h"

/// Resumes the started routines, in the order in which they started. Game code goes through `Component`.
namespace Lumo::Scheduler
{

/// Runs the routine to its first wait. `onStarted` gets the handle before that, so that the routine can be stopped
/// from inside its very first step.
RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& onStarted);

void ResumeDue();
void ResumeAtEndOfFrame();

} // namespace Lumo::Scheduler
