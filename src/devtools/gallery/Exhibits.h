#pragma once

#include <span>

namespace Lumo
{

class Object;

/// Something that is built but that the game never opens.
struct Exhibit
{
    const char* name;
    /// Runs in a fresh level. `page` is an empty rectangle over all of it, under the popups.
    void (*show)(Object& page);

    static std::span<const Exhibit> All();
};

} // namespace Lumo
