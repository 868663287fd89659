/*
 * Keeps a text with its style and box, and lays it out anew when either setter changes it, so
 * measuring and drawing reuse the finished layout, centred on the object's origin.
 */
#include "engine/render/WorldText.h"

namespace Lumo
{

WorldText::WorldText(std::string_view text, const TextStyle& style, Vec2 box)
    : m_Text(text), m_Style(style), m_Box(box), m_Layout(text, style, box)
{
}

void WorldText::SetText(std::string_view text)
{
    if (text == m_Text)
        return;
    m_Text = text;
    m_Layout = {m_Text, m_Style, m_Box};
}

void WorldText::SetStyle(const TextStyle& style)
{
    // Not compared with the old style, so setting an equal one lays the text out again.
    m_Style = style;
    m_Layout = {m_Text, m_Style, m_Box};
}

Rect WorldText::LocalBounds() const
{
    return m_Layout.BoundsIn(Rect::FromCenter({0, 0}, m_Box));
}

void WorldText::Draw(Painter& painter) const
{
    m_Layout.Draw(painter, Rect::FromCenter({0, 0}, m_Box));
}

} // namespace Lumo
