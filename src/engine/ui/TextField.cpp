/*
 * Edits a line of text while the field is the interface's selection. Submit starts or ends
 * editing, and OnUpdate also ends it once something else is selected. Typed keys are read each
 * frame during editing, and the label is then refreshed.
 */
#include "engine/ui/TextField.h"

#include "engine/platform/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"

namespace Lumo
{
namespace
{

constexpr float PLACEHOLDER_ALPHA = 0.45f;

void EraseLastCharacter(std::string& utf8)
{
    // In UTF-8, bytes of the form 10xxxxxx continue a character. They go first, then the byte that
    // leads them, so a two-byte letter is erased whole.
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!utf8.empty() && continues(utf8.back()))
        utf8.pop_back();
    if (!utf8.empty())
        utf8.pop_back();
}

} // namespace

void TextField::SetText(std::string text)
{
    m_Text = std::move(text);
    ShowText();
}

void TextField::OnRelease(bool clicked)
{
    if (clicked && !m_Editing)
        Submit();
}

void TextField::Submit()
{
    // Keys typed in this same frame still count, as OnUpdate no longer reads them once editing has
    // ended.
    if (m_Editing)
        ReadKeys();
    m_Editing = !m_Editing && IsUsable();
    UiInput::Select(m_Editing ? this : nullptr);
    if (!m_Editing)
        onEndEdit.Raise(m_Text);
}

void TextField::OnUpdate()
{
    if (m_Editing && UiInput::Selection() != this)
    {
        m_Editing = false;
        onEndEdit.Raise(m_Text);
    }
    if (m_Editing)
        ReadKeys();
    ShowText();
}

void TextField::ReadKeys()
{
    std::string text = m_Text + Input::TypedText();
    if (Input::WasPressed(Key::Erase))
        EraseLastCharacter(text);
    if (std::exchange(m_Text, text) != text)
        onChanged.Raise(m_Text);
}

void TextField::ShowText()
{
    const bool hinting = m_Text.empty() && !m_Editing;
    label->SetText(hinting ? placeholder : m_Editing ? m_Text + '|' : m_Text);
    label->SetAlpha(hinting ? PLACEHOLDER_ALPHA : 1);
}

} // namespace Lumo
