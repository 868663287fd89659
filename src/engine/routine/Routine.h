#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Lumo
{

struct RoutineRun;

/// A timed sequence, written as a coroutine and started with `Component::StartRoutine`.
///
///     Routine Door::Open(float delay)
///     {
///         co_await Seconds(delay);
///         co_await Swing();                          // another routine
///         co_await Until([this] { return m_Clear; });
///     }
///
/// A routine is a member function that takes its arguments by value, never a capturing lambda: the captures would be
/// gone at its first wait.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        /// Logs the exception and stops the run.
        void unhandled_exception();

        RoutineRun* run = nullptr;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Routine()
    {
        if (m_Frame)
            m_Frame.destroy();
    }

    // Awaiting a routine runs it at once as a part of the caller, which goes on as soon as it ends.
    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// Something that a routine can `co_await`; made by the functions below.
class [[nodiscard]] Wait
{
public:
    enum class Kind
    {
        NextFrame,
        EndOfFrame,
        GameTime,
        RealTime,
        Condition
    };

    explicit Wait(Kind kind, float seconds = 0) : m_Kind(kind), m_Seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : m_Kind(Kind::Condition), m_Condition(std::move(condition)) {}

    bool await_ready() const { return m_Kind == Kind::Condition && m_Condition(); }
    void await_suspend(Routine::Frame caller);
    void await_resume() const {}

private:
    Kind m_Kind;
    float m_Seconds = 0;
    std::function<bool()> m_Condition;
};

inline Wait NextFrame()
{
    return Wait(Wait::Kind::NextFrame);
}
inline Wait EndOfFrame()
{
    return Wait(Wait::Kind::EndOfFrame);
}
/// Game time; at least one frame.
inline Wait Seconds(float seconds)
{
    return Wait(Wait::Kind::GameTime, seconds);
}
/// Unaffected by the time scale; at least one frame.
inline Wait RealSeconds(float seconds)
{
    return Wait(Wait::Kind::RealTime, seconds);
}
/// Tested at once, then once a frame.
inline Wait Until(std::function<bool()> condition)
{
    return Wait(std::move(condition));
}

/// A started routine. The default handle, and that of a routine which has ended, is harmless.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_Run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    /// Waits until the routine has ended or been stopped.
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineRun> m_Run;
};

} // namespace Lumo
