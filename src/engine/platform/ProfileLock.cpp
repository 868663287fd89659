#include "engine/platform/ProfileLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Lumo
{

std::optional<ProfileLock> ProfileLock::Take(const std::string& folder)
{
    const std::string path = folder + "/lumo.lock";
    int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
    {
        Log::Warning("Cannot make the lock of the profile folder {}: {}", folder, std::strerror(errno));
        return ProfileLock(-1);
    }
    if (flock(file, LOCK_EX | LOCK_NB) == 0)
        return ProfileLock(file);
    const int error = errno;
    close(file);
    if (error == EWOULDBLOCK)
        return std::nullopt;
    Log::Warning("Cannot lock the profile folder {}: {}", folder, std::strerror(error));
    return ProfileLock(-1);
}

ProfileLock::ProfileLock(ProfileLock&& other) noexcept : m_File(std::exchange(other.m_File, -1)) {}

ProfileLock& ProfileLock::operator=(ProfileLock&& other) noexcept
{
    std::swap(m_File, other.m_File);
    return *this;
}

ProfileLock::~ProfileLock()
{
    if (m_File >= 0)
        close(m_File);
}

} // namespace Lumo
