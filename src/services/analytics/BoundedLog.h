#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace spdlog
{
class logger;
}

namespace Lumo
{

/// Lines in a file that never grows past a limit; one older file is kept beside it. Safe from any thread.
class BoundedLog
{
public:
    static constexpr std::size_t MAX_FILE_BYTES = 512 * 1024;

    /// With no path, or one that cannot be written, the lines are dropped.
    explicit BoundedLog(const std::string& path);

    void Append(std::string_view line);

private:
    std::shared_ptr<spdlog::logger> m_File;
};

} // namespace Lumo
