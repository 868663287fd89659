/*
 * Log lines pass through Write, which holds one lock while it hands the text first to the logger
 * and then to the observer, if there is one. OpenFile and SetObserver change the shared state
 * under that same lock, so a line never meets a half-changed list of sinks.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace Lumo::Log
{
namespace
{

constexpr std::size_t MAX_FILE_BYTES = 1 << 20;
constexpr std::size_t OLDER_FILES = 2;

struct State
{
    State()
    {
        // Information lines reach the file and the observer, but not standard error.
        console->set_level(spdlog::level::warn);
        logger.flush_on(spdlog::level::warn);
    }

    // Recursive, because OpenFile reports a failure through Write while it still holds the lock.
    // The sinks are spdlog's unlocked kind and rely on this mutex.
    std::recursive_mutex mutex;
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_sink_st>();
    spdlog::logger logger{"lumo", console};
    std::function<void(Level, std::string_view)> observer;
};

State& TheLog()
{
    // Never destroyed, so that static destructors can still log. The C library flushes the file at exit.
    static State& state = *new State;
    return state;
}

spdlog::level::level_enum Severity(Level level)
{
    return level == Level::Info      ? spdlog::level::info
           : level == Level::Warning ? spdlog::level::warn
                                     : spdlog::level::err;
}

} // namespace

void Write(Level level, std::string_view message)
{
    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    log.logger.log(Severity(level), spdlog::string_view_t(message));
    if (log.observer)
        log.observer(level, message);
}

void OpenFile(const std::string& path)
{
    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    try
    {
        // A file that cannot be opened throws before the assignment, so the earlier sinks stay in
        // use.
        log.logger.sinks() = {
            log.console, std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MAX_FILE_BYTES, OLDER_FILES)};
    }
    catch (const spdlog::spdlog_ex& error)
    {
        Error("Cannot write the log: {}", error.what());
    }
}

void SetObserver(std::function<void(Level, std::string_view)> observer)
{
    const std::lock_guard lock(TheLog().mutex);
    TheLog().observer = std::move(observer);
}

} // namespace Lumo::Log
