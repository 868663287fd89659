/*
 * Makes the object that carries a singleton, named after its type, and keeps it across loads.
 */
#include "core/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Lumo
{

Object& NewSingletonObject(const std::type_info& type)
{
    // __cxa_demangle allocates its result with malloc, hence free; on failure it gives null and
    // the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");

    Object& object = Scenes::NewObject(name + " (Singleton)");
    object.KeepAcrossLoads();
    return object;
}

} // namespace Lumo
