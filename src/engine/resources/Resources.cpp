/*
 * Finds shipped files by name and reads files whole. `Mount` fills a list of prefixes and folders,
 * `Locate` turns a name into the path of an existing file by walking that list, and `ReadText`
 * hands the path to `ReadFile`. Failures come back as an empty optional and not as exceptions of
 * their own.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace Lumo::Resources
{
namespace
{

struct MountPoint
{
    std::string prefix;
    std::filesystem::path folder;
};

std::vector<MountPoint> s_Mounts; // The latest first.

bool StaysInside(const std::filesystem::path& relative)
{
    // An absolute path would replace the folder when joined to it, and a null character would cut
    // the path short when it is opened. Only a whole step of ".." is refused, so "a..b" is a valid
    // name.
    return relative.is_relative() && relative.native().find('\0') == std::string::npos &&
           std::ranges::none_of(relative, [](const auto& step) { return step == ".."; });
}

// Owns the descriptor and closes it on every way out of `ReadFile`. A copy would close it twice.
struct OpenFile
{
    explicit OpenFile(const std::string& path) : descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (descriptor >= 0)
            close(descriptor);
    }
    int descriptor;
};

bool IsFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    // With an error code the call does not throw; a path that cannot be examined counts as no
    // file.
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

void Mount(std::string prefix, std::string folder)
{
    // The prefix needs its closing slash: with "Data", the rest of "Data/x" would be "/x", which
    // is absolute and refused.
    s_Mounts.insert(s_Mounts.begin(), {std::move(prefix), std::move(folder)});
}

std::optional<std::string> Locate(std::string_view name, std::string_view extension)
{
    for (const MountPoint& mount : s_Mounts)
    {
        if (!name.starts_with(mount.prefix))
            continue;
        const std::filesystem::path relative = std::string(name.substr(mount.prefix.size())).append(extension);
        if (!StaysInside(relative))
        {
            Log::Error("The resource name \"{}\" leads out of its folder", name);
            // Ends the search, whereas a file that is merely absent lets it go on to earlier
            // mounts.
            return std::nullopt;
        }
        if (auto path = mount.folder / relative; IsFile(path))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> ReadText(std::string_view name, std::string_view extension, std::size_t maxBytes)
{
    const auto path = Locate(name, extension);
    return path ? ReadFile(*path, maxBytes) : std::nullopt;
}

std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes)
{
    // Opened without waiting, as a pipe would wait for a writer, and then asked what it is.
    const OpenFile file(path);
    // Not logged, unlike the failures below.
    if (file.descriptor < 0)
        return std::nullopt;
    struct stat status{};
    // Asks the open descriptor and not the path, so the answer concerns the very file that is
    // read, even if the path is replaced meanwhile.
    if (fstat(file.descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    {
        Log::Error("{} is not a regular file, and is not read", path);
        return std::nullopt;
    }
    if (std::size_t(status.st_size) > maxBytes)
    {
        Log::Error("{} is {} bytes, more than {}, and is not read", path, status.st_size, maxBytes);
        return std::nullopt;
    }
    std::string content;
    content.reserve(std::size_t(status.st_size));
    std::array<char, 64 * 1024> buffer{};
    // Reads to the end and not just to the size seen above, as the file may change in between.
    for (;;)
    {
        const ssize_t got = read(file.descriptor, buffer.data(), buffer.size());
        if (got == 0)
            return content;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            Log::Error("{} could not be read", path);
            return std::nullopt;
        }
        // Subtracting cannot wrap, because the content never exceeds the limit; adding could
        // overflow with `ANY_SIZE`.
        if (std::size_t(got) > maxBytes - content.size())
        {
            Log::Error("{} grew past {} bytes while it was read, and is not read", path, maxBytes);
            return std::nullopt;
        }
        content.append(buffer.data(), std::size_t(got));
    }
}

} // namespace Lumo::Resources
