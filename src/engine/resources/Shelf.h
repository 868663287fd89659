#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Lumo
{

namespace Shelf
{

/// Everything on every shelf is loaded afresh when it is next asked for, as a new process would. Whatever holds what a
/// shelf gave out must be gone by then, as every object is after `FrameLoop::Shutdown`.
void ForgetAll();
/// For `FromShelf`: how to empty one shelf.
void OnForget(std::function<void()> forget);

} // namespace Shelf

/// The one `T` of that name, made by `T::Load(name)` when it is first asked for and kept from then on.
/// An empty name gives an empty `T`. Main thread only.
template <class T>
const T& FromShelf(std::string_view name)
{
    using Contents = std::map<std::string, T, std::less<>>;
    static Contents shelf = [] {
        Shelf::OnForget([] { shelf = Contents{{"", T{}}}; });
        return Contents{{"", T{}}};
    }();
    const auto known = shelf.find(name);
    return known != shelf.end() ? known->second : shelf.emplace(name, T::Load(name)).first->second;
}

} // namespace Lumo
