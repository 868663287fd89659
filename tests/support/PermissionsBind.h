#pragma once

#include <linux/capability.h>

#include <array>

namespace Lumo
{

/// While it lives, the permissions of files bind this thread as they bind a player's game, even where the tests run as
/// the superuser: it sets aside the rights that pass them. It needs no rights of its own, and an ordinary user has none
/// to set aside, so a test that uses it runs alike for anyone.
class PermissionsBind
{
public:
    PermissionsBind();
    ~PermissionsBind();
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;

private:
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_Held{};
};

} // namespace Lumo
