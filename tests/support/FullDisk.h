#pragma once

#include <sys/resource.h>

namespace Lumo
{

/// While it lives, this process can write no file past its first byte, as on a full disk. It needs no rights, and
/// leaves pipes, and so what a test prints, alone.
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_Roomy{};
};

} // namespace Lumo
