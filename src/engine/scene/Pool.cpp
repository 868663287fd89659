/*
 * Hands out instances of templates and takes them back, building a new one only when none is idle.
 * Spawn takes the last idle instance after Prepare has made sure there is one, and Despawn returns
 * it to the list under its template's path. Both rely on the record in m_Items, whose spawnId is 0
 * while the instance is idle and a fresh number while it is out.
 */
#include "engine/scene/Pool.h"

#include "engine/tween/Tween.h"

#include <algorithm>

namespace Lumo
{

Object& Pool::Spawn(const Template& source, Vec2 position, float rotation, Object* parent)
{
    Prepare(source, 1);
    auto& idle = m_Idle[source.Path()];
    Object& instance = *idle.back();
    idle.pop_back();

    Item& item = m_Items[&instance];
    // Counting up before use makes the first id 1, so 0 stays free to mean idle.
    item.spawnId = ++m_LastSpawnId;
    // The parent goes first, since the position set below is a world position. Activation goes
    // last, so that the instance wakes up in its final place.
    instance.SetParent(parent);
    instance.SetLocalScale(item.scale);
    instance.SetLocalDepth(item.depth);
    instance.SetPosition(position);
    instance.SetRotation(rotation);
    instance.SetActive(true);
    return instance;
}

void Pool::Despawn(Object& instance)
{
    const Item* item = FindItem(instance);
    if (item && item->spawnId == 0)
        return;
    // Cleared before the steps below, so that a second Despawn made during them returns early.
    if (item)
        m_Items[&instance].spawnId = 0;

    instance.SetActive(false);
    Tweens::KillWithin(instance);
    if (!item || instance.IsBeingDestroyed())
        return instance.Destroy();

    instance.SetParent(&Shelf());
    m_Idle[instance.Source()->Path()].emplace_back(instance);
}

void Pool::DespawnAll()
{
    std::vector<Item> spawned;
    for (const auto& [address, item] : m_Items)
        if (item.object && item.spawnId != 0)
            spawned.push_back(item);

    // The map's order depends on addresses, and would differ from run to run.
    std::ranges::sort(spawned, {}, &Item::spawnId);
    for (const Item& item : spawned)
        Despawn(*item.object);
}

bool Pool::IsSpawned(const Object& instance) const
{
    return SpawnId(instance) != 0;
}

std::uint64_t Pool::SpawnId(const Object& instance) const
{
    const Item* item = FindItem(instance);
    return item ? item->spawnId : 0;
}

void Pool::Prepare(const Template& source, int count)
{
    auto& idle = m_Idle[source.Path()];
    while (!idle.empty() && (!idle.back() || idle.back()->IsBeingDestroyed()))
        idle.pop_back();
    while (std::ssize(idle) < count)
    {
        Object& instance = source.Instantiate(&Shelf());
        // Its own flag must be off too, or leaving the shelf in Spawn would activate it before it
        // is placed.
        instance.SetActive(false);
        // Overwrites whatever record a destroyed object left at this address, spawnId included.
        m_Items[&instance] = {instance, instance.LocalScale(), instance.LocalDepth()};
        idle.emplace_back(instance);
    }
}

int Pool::IdleCount(const Template& source) const
{
    const auto idle = m_Idle.find(source.Path());
    return idle == m_Idle.end() ? 0 : int(idle->second.size());
}

void Pool::DestroyIdle(std::string_view pathPrefix)
{
    // Each matching list is emptied before its instances are destroyed. An empty prefix matches
    // every path.
    for (auto& [path, idle] : m_Idle)
        if (path.starts_with(pathPrefix))
            for (const Ref<Object>& instance : std::exchange(idle, {}))
                if (instance)
                    instance->Destroy();
}

// Inactive, so that an instance's creation hooks wait until it has been put in its place.
Object& Pool::Shelf()
{
    if (!m_Shelf)
    {
        m_Shelf = Owner().AddChild("Idle");
        m_Shelf->SetActive(false);
    }
    return *m_Shelf;
}

const Pool::Item* Pool::FindItem(const Object& instance) const
{
    // A destroyed instance's address may since have gone to a stranger.
    const auto found = m_Items.find(&instance);
    return found != m_Items.end() && found->second.object ? &found->second : nullptr;
}

} // namespace Lumo
