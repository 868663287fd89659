/*
 * Sends messages to the engine's log and to the crash log. The list and number forms first build
 * one string and pass it to the plain `d` or `e`, so a line reaches both logs as a whole.
 */
#include "core/Logger.h"

#include "core/Text.h"
#include "engine/core/Log.h"
#include "services/Services.h"
#include "services/analytics/CrashLog.h"

namespace Lumo::Logger
{
namespace
{

std::string EachFollowedBy(std::span<const std::string> items, const char* separator)
{
    // The separator also follows the last item: "a" and "b" with a blank give "a b ". An empty
    // list gives empty text, not a lone separator.
    return items.empty() ? std::string() : Text::Join(items, separator) + separator;
}

} // namespace

void d(std::string_view message)
{
    Log::Write(Log::Level::Info, message);
    CrashReportLog(message);
}

void e(std::string_view message)
{
    Log::Write(Log::Level::Error, message);
    CrashReportLog(message);
}

void d(std::span<const std::string> items)
{
    d(EachFollowedBy(items, " "));
}

void e(std::span<const std::string> items)
{
    e(EachFollowedBy(items, "\t"));
}

void d(Date date)
{
    // Writes directly instead of calling the text form of `d`, which would copy the line to the
    // crash log.
    Log::Write(Log::Level::Info, date.ToString());
}

void Numbers(std::string_view label, std::span<const int> numbers)
{
    d("{}: {}", label, Text::Join(numbers, " - "));
}

void CrashReportLog(std::string_view message)
{
    Services::Crashes().Write(message);
}

} // namespace Lumo::Logger
