#pragma once

#include "core/BaseBehaviour.h"
#include "engine/scene/Scenes.h"

#include <typeinfo>

namespace Lumo
{

/// An empty object that outlives every load, named like "Lumo.Inventory (Singleton)".
Object& NewSingletonObject(const std::type_info& type);

/// A script of which there is one; a second copy destroys its own object. Main thread only, like the scene it is in.
/// An override of `OnCreate` calls this one first, and goes on only if `IsInstance`.
template <class T>
class Singleton : public BaseBehaviour
{
public:
    /// The recorded one, else one in the loaded scenes, else a new one that lasts for the whole run.
    static T& Instance()
    {
        if (!s_Instance)
            s_Instance = Scenes::Find<T>();
        if (!s_Instance)
        {
            Object& object = NewSingletonObject(typeid(T));
            s_Instance = object.Add<T>();
            object.FinishAssembly();
        }
        return *s_Instance;
    }
    static void SetInstance(T* instance) { s_Instance = instance; }
    static bool InstanceExists() { return s_Instance.Get() != nullptr; }

    void OnCreate() override
    {
        if (!s_Instance)
            s_Instance = static_cast<T*>(this);
        else if (!IsInstance())
            Owner().Destroy();
    }

protected:
    bool IsInstance() const { return s_Instance.Get() == this; }

private:
    static inline Ref<T> s_Instance;
};

/// A `Singleton` that outlives every scene load.
template <class T>
class PersistentSingleton : public Singleton<T>
{
public:
    void OnCreate() override
    {
        Singleton<T>::OnCreate();
        if (this->IsInstance())
            this->Owner().KeepAcrossLoads();
    }
};

} // namespace Lumo
