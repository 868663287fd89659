#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The engine's log: standard error, and a rotating file once one is set. Safe from any thread.
namespace Lumo::Log
{

enum class Level
{
    Info,
    Warning,
    Error
};

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

void OpenFile(const std::string& path);
/// Shows every later line to the observer as well; an empty one ends that.
void SetObserver(std::function<void(Level, std::string_view)> observer);

} // namespace Lumo::Log
