/*
 * Reads and writes whole files as bytes, replacing a file only once its new content is fully
 * written, and makes short keys from content.
 */
#include "Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace Lumo::AtlasTool
{

// A file that cannot be opened gives an empty string and no error.
std::string Contents(const std::filesystem::path& file)
{
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

void Store(const std::filesystem::path& file, std::string_view bytes)
{
    const auto scratch = ScratchName(file);
    // The flush brings a write error to light before the rename, so a failed write leaves the old
    // file in place.
    if (!(std::ofstream(scratch, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(scratch, file);
}

std::filesystem::path ScratchName(const std::filesystem::path& file)
{
    // The process id separates programs running side by side, the counter the threads and calls
    // within one.
    static std::atomic<int> count;
    return fmt::format("{}.{}-{}.tmp", file.string(), getpid(), ++count);
}

std::string Fingerprint(std::string_view bytes)
{
    constexpr int FORMAT_VERSION = 1;
    // Raising the version changes every fingerprint, even for the same bytes.
    return fmt::format("{:016x}-{:x}-{}", std::hash<std::string_view>()(bytes), bytes.size(), FORMAT_VERSION);
}

} // namespace Lumo::AtlasTool
