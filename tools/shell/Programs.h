#pragma once

#include <string>
#include <string_view>

namespace Lumo
{

struct ProgramResult
{
    /// -1 if it did not end by itself.
    int status = -1;
    std::string output;
};

/// The path of a program of this build, quoted for the shell.
std::string BuiltProgram(std::string_view name);
/// Runs a shell command to its end.
ProgramResult RunShell(const std::string& command);
/// A shell command that runs another under strace, with those options, and with the leak checks of a sanitized build
/// off, since they cannot work under a tracer. Whether strace is there at all is `CanTrace()`.
std::string Traced(std::string_view options, std::string_view command);
bool CanTrace();

} // namespace Lumo
