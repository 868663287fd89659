#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"

namespace Lumo
{

class Label;

/// A control that is clicked. Its object, or one below it, needs a graphic that takes touches.
class Button : public Selectable
{
public:
    /// What shrinks under the finger and dims when the button is not interactable. It is a child, so that the button's
    /// own scale stays free for animation. None for a button that gives no sign.
    Ref<Object> face;
    /// The caption, if there is one.
    Ref<Label> label;
    Event<> onClick;

    Button& OnClick(Callback callback);
    /// `button.OnClick(popup, &GUIShopPopup::Close)`
    template <class Target, class Base>
    Button& OnClick(Target& target, void (Base::*method)())
    {
        onClick.Subscribe(target, method);
        return *this;
    }

    void OnPress() override;
    void OnRelease(bool clicked) override;
    void Submit() override;
    void OnDisable() override;

private:
    void OnInteractableChanged() override;

    Tween m_Give;
};

} // namespace Lumo
