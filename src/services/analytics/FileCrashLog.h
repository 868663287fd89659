#pragma once

#include "services/analytics/BoundedLog.h"
#include "services/analytics/CrashLog.h"

#include <fmt/core.h>

namespace Lumo
{

/// Keeps the crash log in a file. Nothing leaves the machine.
class FileCrashLog final : public CrashLog
{
public:
    explicit FileCrashLog(const std::string& path = {}) : m_File(path) {}

    void Write(std::string_view line) override { m_File.Append(line); }
    void SetCustomKey(std::string_view key, std::string_view value) override
    {
        m_File.Append(fmt::format("[{} = {}]", key, value));
    }

private:
    BoundedLog m_File;
};

} // namespace Lumo
