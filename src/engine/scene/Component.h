#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace Lumo
{

class Drawable;
class Object;

/// A behaviour or a look of an `Object`, which owns it. Made by `Object::Add`.
///
/// The constructor cannot reach the object; set-up belongs in `OnCreate`.
class Component : public Tracked
{
public:
    virtual ~Component();

    Object& Owner() const { return *m_Owner; }

    bool IsEnabled() const { return m_Enabled; }
    /// A disabled component gets no updates; its routines go on.
    void SetEnabled(bool enabled);
    /// Created, enabled and on an active object: true from `OnEnable` to `OnDisable`.
    bool IsLive() const { return m_Live; }

    /// Runs the routine to its first wait. It stops when the object is deactivated or destroyed, and on an inactive
    /// object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// Starts a routine that calls back after that much game time.
    RoutineHandle After(float seconds, Callback callback);
    void StopAllRoutines();

    /// Once, when the object is assembled and first active. See `Object::FinishAssembly`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After every update, routine and tween of the frame.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// At the end of the frame, for a component that was created; all that goes with it can still be reached.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnParentChanged() {}
    /// After `WatchTransform`: the world transform is no longer what was last read. Only take note; read it later.
    virtual void OnTransformChanged() {}

    /// Spares the renderer a `dynamic_cast` for every component of every frame.
    virtual const Drawable* AsDrawable() const { return nullptr; }

protected:
    void WatchTransform();

private:
    friend class Object;
    friend class LifeCycle;

    Object* m_Owner = nullptr;
    std::vector<RoutineHandle> m_Routines;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Live = false;
    bool m_Scheduled = false;
    bool m_Started = false;
    bool m_Destroyed = false;
    bool m_Updates = false;
    bool m_LateUpdates = false;
};

} // namespace Lumo
