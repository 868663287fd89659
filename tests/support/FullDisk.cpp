#include "support/FullDisk.h"

#include <csignal>
#include <stdexcept>

namespace Lumo
{

FullDisk::FullDisk(rlim_t room)
{
    getrlimit(RLIMIT_FSIZE, &m_Roomy);
    // Past the limit a write fails, where it would otherwise also end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{.rlim_cur = room, .rlim_max = m_Roomy.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &full) != 0)
        throw std::runtime_error("cannot limit the size of files");
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_Roomy);
}

} // namespace Lumo
