/*
 * Passes lines to a rotating spdlog file. Without a usable path m_File stays null, and Append
 * drops the line.
 */
#include "services/analytics/BoundedLog.h"

#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace Lumo
{
namespace
{

constexpr std::size_t OLDER_FILES = 1;
// Longer lines are cut at 16384 bytes, a 32nd of the file limit.
constexpr std::size_t MAX_LINE_BYTES = 16 * 1024;

} // namespace

BoundedLog::BoundedLog(const std::string& path)
{
    if (path.empty())
        return;
    try
    {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, MAX_FILE_BYTES, OLDER_FILES);
        m_File = std::make_shared<spdlog::logger>(path, std::move(sink));
        m_File->set_pattern("%v");
        // The last lines before a crash are the ones that matter.
        m_File->flush_on(spdlog::level::info);
    }
    catch (const spdlog::spdlog_ex& error)
    {
        Log::Error("Failed to open a log: {}", error.what());
    }
}

void BoundedLog::Append(std::string_view line)
{
    // The line is an argument, not the format, so braces in it are written as they are.
    if (m_File)
        m_File->info("{}", line.substr(0, MAX_LINE_BYTES));
}

} // namespace Lumo
