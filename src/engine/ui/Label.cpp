/*
 * Text layout waits until Draw and is kept until the text, style or box size changes. Setters go
 * through Changed, which drops the kept layout and, for a hugging label, sets the width at once.
 */
#include "engine/ui/Label.h"

#include "engine/ui/UiRect.h"

namespace Lumo
{

void Label::SetText(std::string_view text)
{
    if (m_Text == text)
        return;
    m_Text = text;
    Changed();
}

void Label::SetStyle(const TextStyle& style)
{
    if (m_Style == style)
        return;
    m_Style = style;
    Changed();
}

Label& Label::SetAlign(TextAlign align)
{
    m_Style.align = align;
    Changed();
    return *this;
}

Label& Label::HugText(float maxWidth)
{
    m_MaxHugWidth = maxWidth;
    Changed();
    return *this;
}

void Label::Changed()
{
    m_LayoutBox.reset();
    if (!m_MaxHugWidth)
        return;
    const float height = GetRect().Size().y;
    GetRect().SetSize({std::ceil(TextLayout(m_Text, m_Style, {*m_MaxHugWidth, height}).Size().x), height});
}

void Label::Draw(Painter& painter) const
{
    const Rect rect = LocalBounds();
    // An empty box equals no size, so the first draw after Changed makes the layout anew.
    if (std::exchange(m_LayoutBox, rect.Size()) != rect.Size())
        m_Layout = TextLayout(m_Text, m_Style, rect.Size());
    m_Layout.Draw(painter, rect);
}

} // namespace Lumo
