#pragma once

#include <string>

namespace Lumo
{

struct PolicyConfigures
{
    /// The address of the privacy policy; empty if there is none.
    std::string policyLink;
};

} // namespace Lumo
