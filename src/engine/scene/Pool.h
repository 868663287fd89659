#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Lumo
{

/// Keeps instances of templates for reuse. Idle ones wait, inactive, under the pool's own object.
class Pool : public Component
{
public:
    /// An active instance at that world position and rotation, with its template's own local scale.
    /// No parent means the top of the active scene.
    Object& Spawn(const Template& source, Vec2 position, float rotation = 0, Object* parent = nullptr);

    /// Deactivates the instance, stops the routines and tweens of its subtree and takes it back. Returning it again
    /// does nothing; an object that never came from the pool is destroyed.
    void Despawn(Object& instance);
    void DespawnAll();

    bool IsSpawned(const Object& instance) const;
    /// Different for every spawn, and 0 for an object that is not out. A delayed return compares it, so that it does
    /// not take an instance that has been returned and spawned again meanwhile.
    std::uint64_t SpawnId(const Object& instance) const;

    /// Builds instances until that many are idle.
    void Prepare(const Template& source, int count);
    int IdleCount(const Template& source) const;
    /// Destroys the idle instances of the templates whose paths start so: a category is a folder, like
    /// "Prefabs/Balls/".
    void DestroyIdle(std::string_view pathPrefix);

private:
    struct Item
    {
        Ref<Object> object;
        Vec2 scale;
        float depth = 0;
        std::uint64_t spawnId = 0;
    };

    Object& Shelf();
    const Item* FindItem(const Object& instance) const;

    std::unordered_map<const Object*, Item> m_Items;
    std::unordered_map<std::string, std::vector<Ref<Object>>> m_Idle;
    Ref<Object> m_Shelf;
    std::uint64_t m_LastSpawnId = 0;
};

} // namespace Lumo
