#pragma once

#include "core/Date.h"

#include <fmt/core.h>

#include <span>
#include <string>
#include <string_view>

/// The game's log: `d` for information, `e` for errors. Each line goes to the engine's log and to the crash log.
/// Safe from any thread.
namespace Lumo::Logger
{

void d(std::string_view message);
void e(std::string_view message);

template <class First, class... Rest>
void d(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
{
    d(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void e(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
{
    e(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

/// Each item and a blank.
void d(std::span<const std::string> items);
/// Each item and a tab.
void e(std::span<const std::string> items);
/// To the engine's log alone.
void d(Date date);
/// "label: 1 - 2 - 3"
void Numbers(std::string_view label, std::span<const int> numbers);

/// To the crash log alone.
void CrashReportLog(std::string_view message);

} // namespace Lumo::Logger
