#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

#include <span>

namespace Lumo
{

/// Calls the components' hooks at the right moments. Internal to the engine's scene code.
class LifeCycle
{
public:
    /// Runs a builder with the creation hooks held back, then those that are due.
    static void Assemble(Object& object, const Builder& builder);
    static void NoteAdded(Component& component);
    /// Brings a component's hooks up to date with its switch and its object's.
    static void Sync(Component& component);
    static void SyncSubtree(const Object& object);

    /// Creates and starts everything that is waiting for it.
    static void Settle();
    static void Update();
    static void LateUpdate();
    static void Focus(bool hasFocus);

    static void NoteDoomed(Object& object);
    static void DestroyDoomed();

    /// The root that a scene's top objects hang from.
    static Object& ActiveRoot();
    static Object& KeptRoot();
    static void LoadRequestedScenes();
    static void DestroyAllScenes();

private:
    static void Schedule(Component& component);
    static void CallEach(std::vector<Ref<Component>>& components, void (Component::*hook)());
    static void DestroyNow(std::span<const Ref<Object>> objects);
};

} // namespace Lumo
