#pragma once

#include <optional>
#include <string>
#include <system_error>

namespace Lumo
{

/// One game at a time in a profile folder.
///
/// The lock is on the folder itself, which no file operation inside it can take away, and the system holds it for the
/// process, so one that dies, however it dies, lets go of it. Where the system keeps no locks, a file made for the
/// purpose names the process that holds the folder, and is taken over only from one that is gone, and by one game
/// alone however many find it at once.
class ProfileLock
{
public:
    /// How a lock is taken on an open file, as `flock` does.
    using LockCall = int (*)(int file, int operation);

    /// None while another process holds the folder, or when no lock can be had at all: a game that could not tell
    /// another from itself might run beside it.
    static std::optional<ProfileLock> Take(const std::string& folder, LockCall lock = nullptr);
    /// Why the last `Take` gave none: empty while another game holds the folder.
    static const std::string& Failure();
    /// The system's error behind that failure; none while another game holds the folder.
    static std::error_code FailureError();

    ProfileLock(ProfileLock&& other) noexcept;
    ProfileLock& operator=(ProfileLock&& other) noexcept;
    ~ProfileLock();

private:
    ProfileLock(int folder, int file, std::string ownerFile)
        : m_Folder(folder), m_File(file), m_OwnerFile(std::move(ownerFile))
    {
    }

    int m_Folder = -1;
    /// The lock file of earlier versions of the game, which they still look at.
    int m_File = -1;
    /// Where the system keeps no locks, the file that names this process, removed at the end.
    std::string m_OwnerFile;
};

} // namespace Lumo
