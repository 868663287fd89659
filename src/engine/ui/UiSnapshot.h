#pragma once

#include "engine/render/Drawable.h"

#include <span>
#include <vector>

namespace Lumo
{

class Graphic;

/// Every live graphic at one moment, in the order in which they are drawn.
class UiSnapshot
{
public:
    struct Entry
    {
        const Graphic* graphic{};
        DrawState state;
    };

    UiSnapshot();

    /// Back to front.
    std::span<const Entry> Entries() const { return m_Entries; }
    /// The object of the front-most graphic that takes a touch there.
    Object* Hit(Vec2 worldPoint) const;

private:
    void Collect(const Object& object, DrawState state);

    std::vector<Entry> m_Entries;
};

} // namespace Lumo
