/*
 * Decides when component hooks run, from flags on each component and shared lists of weak
 * references. New components wait in `s_Unsynced`; `Sync` creates and enables them, and `Schedule`
 * puts them on the lists for starting and updating. `Settle` drains the waiting lists between
 * stages, then `Update` and `LateUpdate` walk the other two. Doomed objects collect until
 * `DestroyDoomed`, which runs the last hooks before it frees anything.
 */
#include "engine/scene/LifeCycle.h"

#include "engine/core/Contain.h"
#include "engine/scene/Scenes.h"

namespace Lumo
{
namespace
{

// Counts nested builders: creation hooks stay held back until the outermost one has finished.
int s_RunningBuilders = 0;
std::vector<Ref<Component>> s_Unsynced;
std::vector<Ref<Component>> s_Unstarted;
std::vector<Ref<Component>> s_Updating;
std::vector<Ref<Component>> s_LateUpdating;
std::vector<Ref<Object>> s_Doomed;

void CollectSubtree(Object& object, std::vector<Ref<Object>>& subtree)
{
    subtree.emplace_back(object);
    for (Object* child : object.Children())
        CollectSubtree(*child, subtree);
}

} // namespace

void LifeCycle::Assemble(Object& object, const Builder& builder)
{
    ++s_RunningBuilders;
    if (builder)
        Contain([&] { builder(object); });
    --s_RunningBuilders;
    object.FinishAssembly();
}

void LifeCycle::NoteAdded(Component& component)
{
    s_Unsynced.emplace_back(component);
}

void LifeCycle::Sync(Component& component)
{
    const Object& object = component.Owner();
    if (!object.IsActive())
        component.StopAllRoutines();

    if (!component.m_Created && object.IsActive() && !component.m_Destroyed)
    {
        // Queued again rather than dropped. A component can thus be listed twice, and `Settle`
        // skips the repeat by its `m_Created` flag.
        if (s_RunningBuilders > 0)
            return NoteAdded(component);
        component.m_Created = true;
        Contain([&] { component.OnCreate(); });
    }

    // Worked out after `OnCreate`, since that hook may itself have disabled the component or
    // deactivated the object.
    const bool live = component.m_Created && component.m_Enabled && object.IsActive() && !component.m_Destroyed;
    // The flag changes before the hook runs. If `OnEnable` disables its own component, the nested
    // `Sync` sees true turn to false and calls `OnDisable`.
    if (std::exchange(component.m_Live, live) == live)
        return;
    if (live)
        Schedule(component);
    Contain([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void LifeCycle::SyncSubtree(const Object& object)
{
    // From a list of its own, because the hooks may rearrange the tree.
    for (Component* component : object.GetAllInChildren<Component>())
        Sync(*component);
}

void LifeCycle::Schedule(Component& component)
{
    if (!component.m_Started)
        s_Unstarted.emplace_back(component);
    // A component joins the update lists once and keeps its place there; while it is disabled,
    // `CallEach` passes over it.
    if (std::exchange(component.m_Scheduled, true))
        return;
    if (component.m_Updates)
        s_Updating.emplace_back(component);
    if (component.m_LateUpdates)
        s_LateUpdating.emplace_back(component);
}

void LifeCycle::Settle()
{
    // Hooks may add further components, so this repeats until both lists stay empty.
    while (!s_Unsynced.empty() || !s_Unstarted.empty())
    {
        // An entry on an inactive object is simply dropped here; activating the object syncs its
        // whole subtree anyway.
        for (const Ref<Component>& component : std::exchange(s_Unsynced, {}))
            if (component && !component->m_Created)
                Sync(*component);
        // One that is no longer live loses its entry but stays unstarted, so `Schedule` lists it
        // again when it next goes live.
        for (const Ref<Component>& component : std::exchange(s_Unstarted, {}))
            if (component && component->m_Live && !std::exchange(component->m_Started, true))
                Contain([&] { component->OnStart(); });
    }
}

void LifeCycle::CallEach(std::vector<Ref<Component>>& components, void (Component::*hook)())
{
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    // The count is fixed up front and entries are reached by index, because a hook may append to
    // this list. With 5 entries, a sixth added meanwhile waits for the next frame.
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        if (Component& component = *components[i]; component.m_Live && component.m_Started)
            Contain([&] { (component.*hook)(); });
}

void LifeCycle::Update()
{
    CallEach(s_Updating, &Component::OnUpdate);
}

void LifeCycle::LateUpdate()
{
    CallEach(s_LateUpdating, &Component::OnLateUpdate);
}

void LifeCycle::Focus(bool hasFocus)
{
    for (Component* component : Scenes::FindAll<Component>())
        if (component->m_Live)
            Contain([&] { component->OnFocus(hasFocus); });
}

void LifeCycle::NoteDoomed(Object& object)
{
    s_Doomed.emplace_back(object);
}

void LifeCycle::DestroyDoomed()
{
    // An `OnDestroy` hook may doom more objects; they go in another round of the same frame.
    while (!s_Doomed.empty())
        DestroyNow(std::exchange(s_Doomed, {}));
}

void LifeCycle::DestroyNow(std::span<const Ref<Object>> objects)
{
    std::vector<Ref<Object>> dying;
    for (const Ref<Object>& object : objects)
        if (object)
            CollectSubtree(*object, dying);

    std::vector<Component*> components;
    for (const Ref<Object>& object : dying)
    {
        object->m_Doomed = true;
        object->m_Active = false;
        // An object doomed along with its parent is collected twice, but the flag lets each
        // component in only once.
        for (const auto& component : object->m_Components)
            if (!std::exchange(component->m_Destroyed, true))
                components.push_back(component.get());
    }

    // Every hook runs before anything is freed, so the dying can still reach one another.
    for (Component* component : components)
        Sync(*component);
    for (Component* component : components)
        if (component->m_Created)
            Contain([&] { component->OnDestroy(); });
    // Parents come before their children here and delete them, so a child's reference is already
    // empty when its turn comes.
    for (const Ref<Object>& object : dying)
        delete object.Get();
}

} // namespace Lumo
