/*
 * Keeps the registered scene builders, the pending load requests and the roots of the loaded
 * scenes in lists shared by the whole program. Load only checks the name and queues a request;
 * LoadRequestedScenes later makes the root, assembles it with the registered builder and raises
 * OnLoaded. The first entry of s_Loaded is the active scene, which NewObject adds to and
 * ActiveName and ActivePosition report.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Contain.h"
#include "engine/scene/LifeCycle.h"

#include <algorithm>

namespace Lumo
{
namespace
{

struct Recipe
{
    std::string name;
    Builder builder;
};

struct Request
{
    std::string name;
    LoadMode mode;
};

std::vector<Recipe> s_Recipes;
std::vector<Request> s_Requests;
std::vector<Ref<Object>> s_Loaded; // Each root is named after its scene. The first is the active one.
Ref<Object> s_Kept;

std::vector<Recipe>::iterator FindRecipe(std::string_view name)
{
    return std::ranges::find(s_Recipes, name, &Recipe::name);
}

// Searches depth first, a parent before its children. An inactive object is passed over with its
// whole subtree.
template <class Test>
Object* FindActive(const std::vector<Object*>& objects, const Test& matches)
{
    for (Object* object : objects)
    {
        if (!object->IsActive())
            continue;
        if (Object* found = matches(*object) ? object : FindActive(object->Children(), matches))
            return found;
    }
    return nullptr;
}

} // namespace

Object& LifeCycle::ActiveRoot()
{
    // With nothing loaded, a nameless root takes the active place, so ActiveName stays empty. The
    // next Single load replaces it.
    if (s_Loaded.empty())
        s_Loaded.emplace_back(new Object(""));
    return *s_Loaded.front();
}

Object& LifeCycle::KeptRoot()
{
    if (!s_Kept)
        s_Kept = new Object("Kept across loads");
    return *s_Kept;
}

void LifeCycle::LoadRequestedScenes()
{
    // Taking the whole list first leaves any load requested during this loop for the next call.
    for (const Request& request : std::exchange(s_Requests, {}))
    {
        Object& root = *new Object(request.name);
        // The new root is in place before the old ones are destroyed, so an object that a
        // destruction hook makes through NewObject lands in the new scene.
        if (request.mode == LoadMode::Single)
            DestroyNow(std::exchange(s_Loaded, {root}));
        else
            s_Loaded.emplace_back(root);

        // The recipe is there, because Load lets only registered names through and recipes are not
        // removed.
        Assemble(root, FindRecipe(request.name)->builder);
        Contain([&] { Scenes::OnLoaded().Raise(request.name, request.mode); });
    }
}

void LifeCycle::DestroyAllScenes()
{
    // Again and again, because a destruction hook may make new objects.
    while (!s_Loaded.empty() || s_Kept)
    {
        std::vector<Ref<Object>> roots = std::exchange(s_Loaded, {});
        roots.push_back(std::exchange(s_Kept, {}));
        DestroyNow(roots);
    }
    // Comes last, to drop also what the hooks have requested.
    s_Requests.clear();
}

namespace Scenes
{

void Register(std::string_view name, Builder builder)
{
    // Registering a name again swaps the builder but keeps the scene's position.
    if (const auto known = FindRecipe(name); known != s_Recipes.end())
        known->builder = std::move(builder);
    else
        s_Recipes.push_back({std::string(name), std::move(builder)});
}

void Load(std::string_view name, LoadMode mode)
{
    if (FindRecipe(name) == s_Recipes.end())
        return Log::Error("There is no scene \"{}\"", name);
    s_Requests.push_back({std::string(name), mode});
}

bool IsLoading()
{
    return !s_Requests.empty();
}

bool IsLoaded(std::string_view name)
{
    return std::ranges::any_of(s_Loaded, [&](const Ref<Object>& root) { return root->Name() == name; });
}

Event<const std::string&, LoadMode>& OnLoaded()
{
    static Event<const std::string&, LoadMode> event;
    return event;
}

const std::string& ActiveName()
{
    static const std::string none;
    return s_Loaded.empty() ? none : s_Loaded.front()->Name();
}

int ActivePosition()
{
    const auto recipe = FindRecipe(ActiveName());
    return recipe == s_Recipes.end() ? -1 : int(recipe - s_Recipes.begin());
}

Object& NewObject(std::string name)
{
    return LifeCycle::ActiveRoot().AddChild(std::move(name));
}

std::vector<Object*> Roots()
{
    std::vector<Object*> roots(s_Loaded.begin(), s_Loaded.end());
    if (s_Kept)
        roots.push_back(s_Kept);
    return roots;
}

Object* FindByTag(std::string_view tag)
{
    return FindActive(Roots(), [&](const Object& object) { return object.Tag() == tag; });
}

Object* FindByName(std::string_view name)
{
    // Starts below the roots, which bear scene names: a search for "Menu" does not give the root
    // of a scene called "Menu".
    for (const Object* root : Roots())
        if (Object* found = FindActive(root->Children(), [&](const Object& object) { return object.Name() == name; }))
            return found;
    return nullptr;
}

} // namespace Scenes
} // namespace Lumo
