/*
 * Runs a frame as a fixed table of stages and holds the focus state with the frame's events.
 * `Step` advances time and input first, because the stages after them work with the new values.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/core/Contain.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/LifeCycle.h"
#include "engine/tween/Tween.h"

namespace Lumo::FrameLoop
{
namespace
{

bool s_HasFocus = true;

using Stage = void (*)();

constexpr Stage STAGES[] = {
    Tasks::Dispatch,
    LifeCycle::LoadRequestedScenes,
    [] { OnInput().Raise(); },
    LifeCycle::Update,
    Scheduler::ResumeDue,
    Tweens::Update,
    Physics::RaiseTriggerContacts,
    LifeCycle::LateUpdate,
    Scheduler::ResumeAtEndOfFrame,
    LifeCycle::DestroyDoomed,
    [] { OnFrameEnded().Raise(); },
};

} // namespace

void Step(float realDelta)
{
    Time::Advance(realDelta);
    Input::BeginFrame();
    for (const Stage stage : STAGES)
    {
        // Whatever one stage adds is created and started before the next: a component added during
        // `Update` can get its `LateUpdate` in the same frame.
        LifeCycle::Settle();
        Contain(stage);
    }
}

Event<>& OnInput()
{
    static Event<> event;
    return event;
}

Event<>& OnFrameEnded()
{
    static Event<> event;
    return event;
}

bool HasFocus()
{
    return s_HasFocus;
}

void SetFocus(bool hasFocus)
{
    // Setting the same focus again is ignored, so listeners hear changes only.
    if (std::exchange(s_HasFocus, hasFocus) == hasFocus)
        return;
    LifeCycle::Focus(hasFocus);
    OnFocusChanged().Raise(hasFocus);
}

Event<bool>& OnFocusChanged()
{
    static Event<bool> event;
    return event;
}

void Shutdown()
{
    Tasks::Shutdown();
    LifeCycle::DestroyAllScenes();
    Tweens::KillAll();
    Tweens::Update();
}

} // namespace Lumo::FrameLoop
