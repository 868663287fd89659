#pragma once

#include <string_view>

namespace Lumo
{

/// What led up to a crash: the latest log lines, and a few facts by name. Safe from any thread.
class CrashLog
{
public:
    virtual ~CrashLog() = default;

    virtual void Write(std::string_view line) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

} // namespace Lumo
