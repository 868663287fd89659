/*
 * Links a component to its routines and its enabled switch. Started routines are kept as handles,
 * so they can be stopped together, also on destruction.
 */
#include "engine/scene/Component.h"

#include "engine/routine/Scheduler.h"
#include "engine/scene/LifeCycle.h"

namespace Lumo
{
namespace
{

Routine CallAfter(float seconds, Callback callback)
{
    co_await Seconds(seconds);
    Invoke(callback);
}

} // namespace

Component::~Component()
{
    StopAllRoutines();
}

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(m_Enabled, enabled) != enabled && m_Created)
        LifeCycle::Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // Returning here destroys the routine's frame before any of its body has run.
    if (!m_Owner->IsActive())
        return {};
    std::erase_if(m_Routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // The handle is stored before the first step, so `StopAllRoutines` called within that step
    // finds it.
    return Scheduler::Start(std::move(routine),
                            [this](RoutineHandle handle) { m_Routines.push_back(std::move(handle)); });
}

RoutineHandle Component::After(float seconds, Callback callback)
{
    return StartRoutine(CallAfter(seconds, std::move(callback)));
}

void Component::StopAllRoutines()
{
    for (const RoutineHandle& handle : std::exchange(m_Routines, {}))
        handle.Stop();
}

void Component::WatchTransform()
{
    m_Owner->m_Watched = true;
}

} // namespace Lumo
