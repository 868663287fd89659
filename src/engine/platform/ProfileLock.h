#pragma once

#include <optional>
#include <string>

namespace Lumo
{

/// One game at a time in a profile folder. The system holds the lock for the process, so one that dies, however it
/// dies, lets go of it.
class ProfileLock
{
public:
    /// None while another process holds the folder. A folder where no lock can be made at all, as on a read-only
    /// disk, is taken as free: a second game there could not write to it either.
    static std::optional<ProfileLock> Take(const std::string& folder);

    ProfileLock(ProfileLock&& other) noexcept;
    ProfileLock& operator=(ProfileLock&& other) noexcept;
    ~ProfileLock();

private:
    explicit ProfileLock(int file) : m_File(file) {}

    int m_File = -1;
};

} // namespace Lumo
