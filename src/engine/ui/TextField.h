#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace Lumo
{

class Label;

/// One line of text that takes the keyboard from a tap until Enter or a touch elsewhere.
class TextField : public Selectable
{
public:
    Ref<Label> label;
    /// Shown, faded, while the field is empty.
    std::string placeholder;
    Event<const std::string&> onChanged;
    Event<const std::string&> onEndEdit;

    const std::string& Text() const { return m_Text; }
    /// Raises no event.
    void SetText(std::string text);

    void OnRelease(bool clicked) override;
    void Submit() override;
    bool TakesKeyboard() const override { return m_Editing; }
    void OnUpdate() override;

private:
    void ReadKeys();
    void ShowText();

    std::string m_Text;
    bool m_Editing = false;
};

} // namespace Lumo
