/*
 * Turns layer names into bits, giving each new name the next free index in a list that all masks
 * share.
 */
#include "engine/scene/LayerMask.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Lumo
{

LayerMask::LayerMask(std::initializer_list<std::string_view> names)
{
    constexpr std::ptrdiff_t MAX_LAYERS = 32;
    static std::vector<std::string> layers{"Default"};

    for (const std::string_view name : names)
    {
        // An unknown name yields the list's size: with 3 layers, index 3, hence bit 8.
        const auto index = std::ranges::find(layers, name) - layers.begin();
        if (index == MAX_LAYERS)
        {
            Log::Error("No room for the layer \"{}\"", name);
            continue;
        }
        if (index == std::ssize(layers))
            layers.emplace_back(name);
        m_Bits |= 1u << index;
    }
}

} // namespace Lumo
