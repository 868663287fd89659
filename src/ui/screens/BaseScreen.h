#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "ui/screens/UniqueID.h"

namespace Lumo
{

class CanvasGroup;
class ScreenManager;
class Selectable;

/// A screen of equal or higher priority hides the current one; a lower one waits below it.
enum class LayerPriority
{
    Low = -100,
    Normal = 0,
    Popup = 100,
    High = 200,
    Alert = 300
};

/// Something that a `ScreenManager` shows and hides, known to it by its object's name. The first canvas group on or
/// below the object switches the screen's touch input.
class BaseScreen : public Component
{
public:
    const int ID = UniqueID<BaseScreen>::NextUID();
    /// The control that the back key presses.
    Ref<Selectable> cancelSelection;
    Ref<Selectable> defaultSelection;
    /// When false, the screen that this one covers stays visible and only loses interaction.
    bool hideCurrent = true;
    /// While it slides out, it is drawn above the screen that replaces it.
    bool keepOnTopWhenHiding = true;
    LayerPriority layerPriority = LayerPriority::Normal;

    Event<BaseScreen&> onShow;
    /// At the end of the out-animation.
    Event<BaseScreen&> onHide;

    void Initialize(ScreenManager& manager, bool isCopy);
    void InteractionsEnabled(bool enabled);
    /// Sets what runs last of all at the end of the out-animation: the popup queue's hook.
    void ConfigureEnd(Callback onAnimationOutEnd) { m_OnAnimationOutEnd = std::move(onAnimationOutEnd); }
    void RemoveEvents() { m_OnAnimationOutEnd = {}; }

    /// Sliding in, shown or covered.
    bool IsVisible() const { return m_Visible; }
    bool IsTransitioning() const;
    ScreenManager* Manager() const { return m_Manager; }

    virtual int CompareTo(const BaseScreen* other) const;
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnAnimationIn() { OnAnimationInEnd(); }
    virtual void OnAnimationOut() { OnAnimationOutEnd(); }
    /// Overrides of these two must call the base, or the popup queue never advances.
    virtual void OnAnimationInEnd();
    virtual void OnAnimationOutEnd();

    /// Takes the screen off the display at once, with no animation and no callbacks.
    virtual void PutAway();
    /// Asked when its turn in the popup queue comes. A popup whose content ran out while it waited (an offer past its
    /// end) answers whoever waits for it, gives true, and is passed over without showing.
    virtual bool PassOver() { return false; }

private:
    friend class ScreenManager;

    void OnActivated();
    void OnDeactivated(bool hide, bool destroy);
    Routine SetInteractionsWhenStill(bool enabled);
    Routine RestoreSelection();
    void HandleCancel();

    Ref<ScreenManager> m_Manager;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Selectable> m_SelectedObject;
    Callback m_OnAnimationOutEnd;
    bool m_IsDuplicate = false;
    bool m_CanBeDestroyed = false;
    bool m_TransitioningIn = false;
    bool m_TransitioningOut = false;
    bool m_Visible = false;
};

} // namespace Lumo
