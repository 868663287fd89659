#pragma once

#include <sys/resource.h>

namespace Lumo
{

/// While it lives, this process can write no file past its first byte, as on a full disk, or past `room` bytes, as on a
/// disk that has room for a small file alone. It needs no rights, and leaves pipes, and so what a test prints, alone.
class FullDisk
{
public:
    explicit FullDisk(rlim_t room = 1);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_Roomy{};
};

} // namespace Lumo
