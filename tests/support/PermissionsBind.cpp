/*
 * Clears three capabilities from the calling thread's effective set and puts the earlier sets back
 * at the end. Capabilities belong to a thread, so the object must be destroyed on the thread that
 * made it.
 */
#include "support/PermissionsBind.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

namespace Lumo
{
namespace
{

__user_cap_header_struct ThisThread()
{
    // A pid of 0 means the calling thread. This version spreads the capabilities over two 32-bit
    // words.
    return {.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
}

} // namespace

PermissionsBind::PermissionsBind()
{
    __user_cap_header_struct header = ThisThread();
    if (syscall(SYS_capget, &header, m_Held.data()) != 0)
        throw std::runtime_error("cannot read this thread's rights");
    auto bound = m_Held;
    // Past the read, write and search bits, and past being the file's owner.
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        bound[right / 32].effective &= ~(1u << right % 32);
    header = ThisThread();
    if (syscall(SYS_capset, &header, bound.data()) != 0)
        throw std::runtime_error("cannot set aside this thread's rights");
}

PermissionsBind::~PermissionsBind()
{
    __user_cap_header_struct header = ThisThread();
    syscall(SYS_capset, &header, m_Held.data());
}

} // namespace Lumo
