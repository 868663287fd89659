#pragma once

#include "engine/core/Ref.h"

#include <map>
#include <typeindex>

namespace Lumo
{

/// One service of each type.
class ServiceLocator
{
public:
    static ServiceLocator& Instance();

    /// Throws `std::logic_error` if the type is taken and may not be overwritten.
    template <class T>
    void Register(T& service, bool overwrite)
    {
        Register(typeid(T), service, overwrite);
    }
    template <class T>
    T* Get() const
    {
        const auto found = m_Services.find(typeid(T));
        return found == m_Services.end() ? nullptr : static_cast<T*>(found->second.Get());
    }
    void Clear() { m_Services.clear(); }

private:
    ServiceLocator() = default;
    void Register(std::type_index type, Tracked& service, bool overwrite);

    std::map<std::type_index, Ref<Tracked>> m_Services;
};

} // namespace Lumo
