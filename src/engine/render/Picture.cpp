/*
 * Ties a picture's name to an atlas entry, which is looked up only when something first asks about
 * it. The measures all go through Entry, which reports a missing picture, while Exists stays
 * silent.
 */
#include "engine/render/Picture.h"

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"

#include <utility>

namespace Lumo
{

Picture::Picture(std::string_view name) : m_Entry(name.empty() ? nullptr : &Atlas::Intern(name)) {}

std::vector<Picture> Picture::Under(std::string_view prefix)
{
    const std::vector<std::string> names = Atlas::NamesUnder(prefix);
    return {names.begin(), names.end()};
}

const std::string& Picture::Name() const
{
    static const std::string none;
    return m_Entry ? m_Entry->name : none;
}

bool Picture::Exists() const
{
    if (m_Entry && !m_Entry->lookedUp)
        Atlas::LookUp(*m_Entry);
    return m_Entry && !m_Entry->levels.empty();
}

const AtlasEntry* Picture::Entry() const
{
    if (Exists())
        return m_Entry;
    // The flag is in the entry, not in the handle, so copies of a handle share the one report.
    if (m_Entry && !std::exchange(m_Entry->reported, true))
        Log::Error("There is no picture \"{}\"", m_Entry->name);
    return nullptr;
}

Vec2 Picture::Size() const
{
    return Entry() ? m_Entry->size : Vec2{0, 0};
}

float Picture::Unit() const
{
    // Never the entry's own unit for a missing picture, so WorldSize still has a divisor.
    return Entry() ? m_Entry->unit : PIXELS_PER_UNIT;
}

Slices Picture::GetSlices() const
{
    return Entry() ? m_Entry->slices : Slices{};
}

} // namespace Lumo
