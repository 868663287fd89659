#include "engine/routine/Routine.h"

#include "engine/core/Contain.h"
#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"

#include <optional>
#include <vector>

namespace Lumo
{

/// A started routine, with the routines that it is in the middle of awaiting.
struct RoutineRun
{
    explicit RoutineRun(Routine routine) : root(std::move(routine)) { Enter(root->m_Frame); }

    void Enter(Routine::Frame frame)
    {
        frame.promise().run = this;
        stack.push_back(frame);
    }

    bool IsDue() const
    {
        // Frame times add up with rounding; without the slack, 0.1 s would sometimes be seven frames and not six.
        constexpr double SLACK = 1e-5;
        if (Time::Frame() == waitingSince)
            return false;
        switch (*waitingFor)
        {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::EndOfFrame:
            return false;
        case Wait::Kind::GameTime:
            return Time::Now() + SLACK >= dueTime;
        case Wait::Kind::RealTime:
            return Time::RealNow() + SLACK >= dueTime;
        case Wait::Kind::Condition:
            return condition();
        }
        return false;
    }

    /// The test counts as executing, because a condition is game code and may stop its own routine.
    template <class Test>
    void ResumeIf(Test isDue)
    {
        if (ended)
            return;
        executing = true;
        Contain([&] {
            if (isDue(*this))
                waitingFor.reset();
        });
        while (!ended && !waitingFor)
        {
            const Routine::Frame top = stack.back();
            top.resume();
            if (top.done())
                stack.pop_back();
            ended |= stack.empty();
        }
        executing = false;
        if (ended)
            Stop();
    }

    void Stop()
    {
        ended = true;
        if (executing)
            return;
        condition = {};
        // An awaited routine lives in its caller's frame, so this destroys the whole stack. Moved out first, because
        // the destructor of a local may stop this run again.
        const std::optional<Routine> frames = std::move(root);
    }

    std::optional<Routine> root;
    std::vector<Routine::Frame> stack;
    std::optional<Wait::Kind> waitingFor;
    std::uint64_t waitingSince = 0;
    double dueTime = 0;
    std::function<bool()> condition;
    bool executing = false;
    bool ended = false;
};

void Routine::promise_type::unhandled_exception()
{
    Contain([] { throw; });
    run->Stop();
}

void Routine::await_suspend(Frame caller)
{
    caller.promise().run->Enter(m_Frame);
}

void Wait::await_suspend(Routine::Frame caller)
{
    RoutineRun& run = *caller.promise().run;
    run.waitingFor = m_Kind;
    run.waitingSince = Time::Frame();
    run.dueTime = (m_Kind == Kind::RealTime ? Time::RealNow() : Time::Now()) + m_Seconds;
    run.condition = std::move(m_Condition);
}

bool RoutineHandle::IsRunning() const
{
    const auto run = m_Run.lock();
    return run && !run->ended;
}

void RoutineHandle::Stop() const
{
    if (const auto run = m_Run.lock())
        run->Stop();
}

Wait RoutineHandle::operator co_await() const
{
    return Until([handle = *this] { return !handle.IsRunning(); });
}

namespace Scheduler
{
namespace
{

std::vector<std::shared_ptr<RoutineRun>> s_Runs;

template <class Test>
void ResumeAll(Test isDue)
{
    // By index, because routines start others; those have had their turn.
    for (std::size_t i = 0, count = s_Runs.size(); i < count; ++i)
        s_Runs[i]->ResumeIf(isDue);
    std::erase_if(s_Runs, [](const auto& run) { return run->ended; });
}

} // namespace

RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& onStarted)
{
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    s_Runs.push_back(run);
    onStarted(RoutineHandle(run));
    run->ResumeIf([](const RoutineRun&) { return true; });
    return RoutineHandle(run);
}

void ResumeDue()
{
    ResumeAll([](const RoutineRun& run) { return run.IsDue(); });
}

void ResumeAtEndOfFrame()
{
    ResumeAll([](const RoutineRun& run) { return run.waitingFor == Wait::Kind::EndOfFrame; });
}

} // namespace Scheduler
} // namespace Lumo
