#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

enum class LoadMode
{
    /// Replaces every loaded scene, and becomes the active one.
    Single,
    Additive
};

/// The loaded scenes, and the builders of those that can be loaded.
namespace Scenes
{

/// The builder is given the scene's root, and adds the scene's objects as its children.
/// A scene's position is its place in the order of registration.
void Register(std::string_view name, Builder builder);

/// Loads the scene at the start of the next frame. An unknown name is logged and changes nothing.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
bool IsLoading();
bool IsLoaded(std::string_view name);
/// Raised after a scene's creation hooks and before its start hooks.
Event<const std::string&, LoadMode>& OnLoaded();

/// Empty before the first load.
const std::string& ActiveName();
/// The position of the active scene; -1 before the first load.
int ActivePosition();

/// A new, empty object at the top of the active scene.
Object& NewObject(std::string name);

/// The roots of the loaded scenes in the order of loading, then that of the objects kept across loads.
std::vector<Object*> Roots();

// Searches of the active objects.
Object* FindByTag(std::string_view tag);
Object* FindByName(std::string_view name);
template <class T>
T* Find()
{
    for (const Object* root : Roots())
        if (T* found = root->GetInChildren<T>(Search::ActiveOnly))
            return found;
    return nullptr;
}
template <class T>
std::vector<T*> FindAll()
{
    std::vector<T*> all;
    for (const Object* root : Roots())
        for (T* found : root->GetAllInChildren<T>(Search::ActiveOnly))
            all.push_back(found);
    return all;
}

} // namespace Scenes
} // namespace Lumo
