#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Lumo
{

/// The one `T` of that name, made by `T::Load(name)` when it is first asked for and kept from then on.
/// An empty name gives an empty `T`. Main thread only.
template <class T>
const T& FromShelf(std::string_view name)
{
    static std::map<std::string, T, std::less<>> shelf{{"", T{}}};
    const auto known = shelf.find(name);
    return known != shelf.end() ? known->second : shelf.emplace(name, T::Load(name)).first->second;
}

} // namespace Lumo
