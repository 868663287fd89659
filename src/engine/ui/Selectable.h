#pragma once

#include "engine/scene/Component.h"

namespace Lumo
{

/// A control. It gets the touches that land on any touch-taking graphic of its object or below it.
class Selectable : public Component
{
public:
    bool IsInteractable() const { return m_Interactable; }
    /// A control that is not interactable still swallows touches.
    void SetInteractable(bool interactable);
    /// Live, interactable and in no group that is deaf to touches.
    bool IsUsable() const;

    virtual void OnPress() {}
    /// `clicked`: the finger was lifted on the control, and had not begun to scroll something.
    virtual void OnRelease(bool /*clicked*/) {}
    /// A press that comes from a key, or from code.
    virtual void Submit() {}
    /// While it is selected, the arrow keys are the control's own.
    virtual bool TakesKeyboard() const { return false; }

protected:
    virtual void OnInteractableChanged() {}

private:
    bool m_Interactable = true;
};

} // namespace Lumo
