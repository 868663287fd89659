/*
 * Wraps the system calls behind the files of the stored settings, and turns a failure to sync,
 * look for or rename one into Sql::Error. Both public syncs go through one helper that opens,
 * syncs and closes. The two queries by stat answer none or false on failure instead, so that
 * RefuseIfNoFile, which builds on IsNoFile, lets a missing file pass.
 */
#include "services/settings/SettingsFiles.h"

#include "services/settings/Sql.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Lumo::Settings
{
namespace
{

namespace fs = std::filesystem;

[[noreturn]] void ThrowSystemError(const std::string& what)
{
    throw Sql::Error(SQLITE_IOERR, fmt::format("{}: {}", what, std::strerror(errno)));
}

void Sync(const std::string& path, int flags)
{
    const int file = open(path.c_str(), flags | O_CLOEXEC);
    if (file < 0)
        ThrowSystemError("Cannot open " + path);
    // The result is kept first, so that the descriptor is closed on failure too.
    const bool synced = fsync(file) == 0;
    close(file);
    if (!synced)
        ThrowSystemError("Cannot sync " + path);
}

} // namespace

void Sync(const std::string& path)
{
    Sync(path, O_RDONLY);
}

void SyncFolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    // A bare name such as settings.db has an empty parent, so the current folder is synced.
    Sync(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY);
}

bool Exists(const std::string& path)
{
    std::error_code error;
    const bool exists = fs::exists(path, error);
    // A missing file sets no error, so an error here means that the answer is unknown.
    if (error)
        throw Sql::Error(SQLITE_IOERR, fmt::format("Cannot look for {}: {}", path, error.message()));
    return exists;
}

void Rename(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        ThrowSystemError(fmt::format("Cannot rename {} to {}", from, to));
}

std::string Beside(const std::string& store, const std::string& name)
{
    return (fs::path(store).parent_path() / name).string();
}

std::optional<std::string> Fingerprint(const std::string& path)
{
    struct stat status{};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    // A file of 4096 bytes last written at 12 s and 5 ns gives "4096 12.000000005".
    return fmt::format("{} {}.{:09}", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

bool IsNoFile(const std::string& path)
{
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

void RefuseIfNoFile(const std::string& path)
{
    if (IsNoFile(path))
        throw Sql::Error(SQLITE_CANTOPEN, fmt::format("{} is not a file, so it is not opened", path));
}

} // namespace Lumo::Settings
