#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

class Graphic;
class Skeleton;

/// The curtain that hides every change of scene.
class GUITransitionScreen : public BaseBehaviour
{
public:
    /// It changes only at the end of an animation.
    enum class State
    {
        SHOW,
        HIDE
    };

    /// Has the clips "show", "idle" and "hide".
    Ref<Skeleton> skeletonAnimation;
    /// Keeps touches from the scene unless the curtain is fully open.
    Ref<Graphic> touchShield;

    void Configure();
    void Show(Callback onComplete);
    /// Calls back at once if the curtain is open.
    void Hide(Callback onComplete);
    void ConfigureSizeDependOnScreenRatio();

    State CurrentState() const { return m_CurrentState; }
    bool IsClosing() const { return m_Closing.IsRunning(); }

private:
    Routine DoShow(Callback onComplete);
    Routine DoHide();
    Routine CallWhenOpen(Callback onComplete);
    void SetPresent(bool present);

    State m_CurrentState = State::HIDE;
    RoutineHandle m_Closing;
    RoutineHandle m_Opening;
};

} // namespace Lumo
