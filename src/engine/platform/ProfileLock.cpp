#include "engine/platform/ProfileLock.h"

#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <utility>

namespace Lumo
{
namespace
{

namespace fs = std::filesystem;

std::string g_Failure;
std::error_code g_FailureError;

/// What tells this run of a process from any other: its number, when it started, and the boot that it started in.
std::string Identity(pid_t process)
{
    // The start time is the 22nd field of the process's status, after its name, which may hold blanks.
    const std::string status = Resources::ReadFile(fmt::format("/proc/{}/stat", process)).value_or("");
    const std::size_t afterName = status.rfind(')');
    std::string started;
    if (afterName != std::string::npos)
    {
        std::istringstream fields(status.substr(afterName + 1));
        constexpr int START_TIME = 20;
        for (int field = 0; field < START_TIME && fields >> started; ++field)
            continue;
    }
    std::string boot = Resources::ReadFile("/proc/sys/kernel/random/boot_id").value_or("");
    while (!boot.empty() && boot.back() == '\n')
        boot.pop_back();
    return fmt::format("{} {} {}", process, started, boot);
}

/// True while the process that a file names runs.
bool IsAlive(const std::string& owner)
{
    std::istringstream fields(owner);
    pid_t process = 0;
    if (!(fields >> process) || process <= 0)
        return false;
    return (kill(process, 0) == 0 || errno == EPERM) && Identity(process) == owner;
}

/// Written whole under a name of this process's own, to be linked into place: no other game may find the file half
/// made, and take it for one that a game that is gone left. Empty when it cannot be.
std::string Draft(const std::string& path, const std::string& identity)
{
    std::string draft = fmt::format("{}.{}", path, getpid());
    // What a kill left under this number, which may be the file in place itself, by another of its names: writing into
    // it would make that name this process's before it is linked.
    unlink(draft.c_str());
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (file < 0)
        return {};
    const bool written = write(file, identity.data(), identity.size()) == ssize_t(identity.size()) && fsync(file) == 0;
    if (close(file) == 0 && written)
        return draft;
    const int error = errno;
    unlink(draft.c_str());
    errno = error;
    return {};
}

enum class Claim
{
    Mine,
    Theirs,
    Failed,
};

/// Links `draft` in place as `name`, unless the file of that name names a game that runs. A file that a game that is
/// gone left is removed only by the game that first makes the file named after what it holds, in the same way: two
/// games that find it at once can never both remove it, nor one of them the file that the other has just linked. Only
/// that game can remove the file while it holds that, so it reads it again and removes it if it still does. A game
/// that is killed meanwhile leaves its own claim for the next to find gone, up to a few in a row.
Claim LinkInPlace(const std::string& draft, const std::string& name, std::size_t longest, int depth = 0)
{
    constexpr int DEEPEST = 4;
    constexpr int TRIES = 4;
    for (int attempt = 0; attempt < TRIES; ++attempt)
    {
        if (link(draft.c_str(), name.c_str()) == 0)
            return Claim::Mine;
        if (errno != EEXIST)
            return Claim::Failed;
        // Gone meanwhile, and to be made again; one that cannot be read names no game.
        const std::optional<std::string> read = Resources::ReadFile(name, longest);
        if (std::error_code unknown; !read && !fs::exists(fs::symlink_status(name, unknown)))
            continue;
        const std::string owner = read.value_or("");
        if (IsAlive(owner))
            return Claim::Theirs;
        if (depth == DEEPEST)
            break;
        const std::string claim = fmt::format("{}.{:016x}", name, Digest(owner));
        if (const Claim claimed = LinkInPlace(draft, claim, longest, depth + 1); claimed != Claim::Mine)
            return claimed;
        if (Resources::ReadFile(name, longest).value_or("") == owner && unlink(name.c_str()) == 0 && depth == 0)
            Log::Warning("The profile folder {} was held by a game that has ended",
                         fs::path(name).parent_path().string());
        unlink(claim.c_str());
    }
    errno = EAGAIN;
    return Claim::Failed;
}

/// The drafts and claims that games which were killed left beside the file, once this process holds it: those of a
/// game that runs are its own still.
void RemoveLeftDrafts(const std::string& path)
{
    const std::string prefix = fs::path(path).filename().string() + ".";
    std::error_code unknown;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path(), unknown))
        if (const std::string name = entry.path().filename().string(); name.starts_with(prefix))
            if (const std::optional<std::string> owner = Resources::ReadFile(entry.path().string(), 256);
                !owner || !IsAlive(*owner))
                unlink(entry.path().c_str());
}

/// The file that names this process, made only where none names a live one. Empty when there is another.
std::optional<std::string> TakeOwnerFile(const std::string& folder)
{
    std::string path = folder + "/lumo.owner";
    const std::string identity = Identity(getpid());
    const std::string draft = Draft(path, identity);
    const Claim claim = draft.empty() ? Claim::Failed : LinkInPlace(draft, path, identity.size() * 4);
    const int error = errno;
    if (!draft.empty())
        unlink(draft.c_str());
    if (claim == Claim::Mine)
    {
        RemoveLeftDrafts(path);
        return path;
    }
    if (claim == Claim::Theirs)
        return std::string();
    g_FailureError.assign(error, std::generic_category());
    g_Failure = fmt::format("Cannot make {}: {}", path, g_FailureError.message());
    return std::nullopt;
}

} // namespace

std::optional<ProfileLock> ProfileLock::Take(const std::string& folder, LockCall lock)
{
    lock = lock ? lock : flock;
    g_Failure.clear();
    g_FailureError.clear();
    const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
    {
        g_FailureError.assign(errno, std::generic_category());
        g_Failure = fmt::format("Cannot open the profile folder {}: {}", folder, g_FailureError.message());
        Log::Error("{}", g_Failure);
        return std::nullopt;
    }
    std::string ownerFile;
    if (lock(directory, LOCK_EX | LOCK_NB) != 0)
    {
        const int error = errno;
        if (error == EWOULDBLOCK)
        {
            close(directory);
            return std::nullopt;
        }
        Log::Warning("Cannot lock the profile folder {}: {}", folder, std::strerror(error));
        const std::optional<std::string> owner = TakeOwnerFile(folder);
        if (!owner || owner->empty())
        {
            close(directory);
            if (!owner)
                Log::Error("{}", g_Failure);
            return std::nullopt;
        }
        ownerFile = *owner;
    }
    // Earlier versions of the game lock this file alone, and one of them may still run.
    const std::string path = folder + "/lumo.lock";
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (file >= 0 && lock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        close(file);
        close(directory);
        if (!ownerFile.empty())
            unlink(ownerFile.c_str());
        return std::nullopt;
    }
    return ProfileLock(directory, file, std::move(ownerFile));
}

const std::string& ProfileLock::Failure()
{
    return g_Failure;
}

std::error_code ProfileLock::FailureError()
{
    return g_FailureError;
}

ProfileLock::ProfileLock(ProfileLock&& other) noexcept
    : m_Folder(std::exchange(other.m_Folder, -1)), m_File(std::exchange(other.m_File, -1)),
      m_OwnerFile(std::exchange(other.m_OwnerFile, {}))
{
}

ProfileLock& ProfileLock::operator=(ProfileLock&& other) noexcept
{
    std::swap(m_Folder, other.m_Folder);
    std::swap(m_File, other.m_File);
    std::swap(m_OwnerFile, other.m_OwnerFile);
    return *this;
}

ProfileLock::~ProfileLock()
{
    if (!m_OwnerFile.empty())
        unlink(m_OwnerFile.c_str());
    for (const int file : {m_File, m_Folder})
        if (file >= 0)
            close(file);
}

} // namespace Lumo
