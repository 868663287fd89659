/*
 * Runs shell commands, collects what they print to standard output, and builds the command lines
 * for them.
 */
#include "shell/Programs.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

namespace Lumo
{

std::string BuiltProgram(std::string_view name)
{
    return "'" + std::filesystem::read_symlink("/proc/self/exe").replace_filename(name).string() + "'";
}

std::string Traced(std::string_view options, std::string_view command)
{
    // Options already in the environment are kept, followed by a colon and the added one.
    return fmt::format(R"(ASAN_OPTIONS="${{ASAN_OPTIONS:+$ASAN_OPTIONS:}}detect_leaks=0" exec strace -f {} {})",
                       options, command);
}

bool CanTrace()
{
    return RunShell("strace -V").status == 0;
}

ProgramResult RunShell(const std::string& command)
{
    ProgramResult result;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    // Reads to the end before pclose waits, or a command could block on a full pipe.
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;)
        result.output += char(byte);
    if (const int status = pclose(pipe); WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    return result;
}

} // namespace Lumo
