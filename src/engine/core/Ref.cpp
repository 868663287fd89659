#include "engine/core/Ref.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <deque>
#include <vector>

namespace Lumo
{
namespace
{

struct Slots
{
    std::deque<std::uint32_t> generations; // A deque never moves its items.
    std::vector<std::uint32_t*> free;
};

Slots& AllSlots()
{
    // Never destroyed: handles in static storage are read until the very end.
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

Tracked::Tracked()
{
    Slots& slots = AllSlots();
    if (slots.free.empty())
        slots.free.push_back(&slots.generations.emplace_back(0));
    m_Life.m_Generation = slots.free.back();
    m_Life.m_Expected = *m_Life.m_Generation;
    slots.free.pop_back();
}

Tracked::~Tracked()
{
    EndLife();
}

void Tracked::EndLife()
{
    if (!m_Life.IsAlive())
        return;
    ++*m_Life.m_Generation;
    AllSlots().free.push_back(m_Life.m_Generation);
}

void FailOnEmptyRef()
{
    Log::Error("A handle was followed although its target is missing or destroyed");
    std::abort();
}

} // namespace Lumo
