/*
 * Holds at most one service per type in a single instance that is built on first use.
 */
#include "ui/screens/ServiceLocator.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Lumo
{

ServiceLocator& ServiceLocator::Instance()
{
    static ServiceLocator instance;
    return instance;
}

void ServiceLocator::Register(std::type_index type, Tracked& service, bool overwrite)
{
    // Indexing creates an empty slot for a new type, so a first registration passes the test
    // below.
    Ref<Tracked>& slot = m_Services[type];
    if (slot && !overwrite)
        throw std::logic_error(fmt::format("A service of that name ({})  has already been registered!", type.name()));
    slot = service;
}

} // namespace Lumo
