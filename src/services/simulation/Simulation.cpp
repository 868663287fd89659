/*
 * Delays the answers of a simulated service by queueing a main-thread task that queues itself
 * again until the real time is reached.
 */
#include "services/simulation/Simulation.h"

#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "services/Reachability.h"
#include "services/Services.h"

namespace Lumo
{

bool Simulation::IsReachable() const
{
    return condition == Condition::Working && Services::Network().IsOnline();
}

void Simulation::Answer(Callback callback)
{
    // The condition is read when the answer is asked for; a later change to `Absent` does not stop
    // one under way.
    if (condition != Condition::Absent)
        AnswerAt(Time::RealNow() + delay, std::move(callback));
}

void Simulation::AnswerAt(double realTime, Callback callback)
{
    Tasks::OnMainThread(Guarded(*this, [this, realTime, callback = std::move(callback)] {
        if (Time::RealNow() >= realTime)
            callback();
        else
            AnswerAt(realTime, callback);
    }));
}

} // namespace Lumo
