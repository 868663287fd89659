/*
 * Draws a picture round its object's origin, sliced if a size is set and in its own proportions if
 * not.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Painter.h"

namespace Lumo
{

Vec2 Sprite::Size() const
{
    return m_Size ? *m_Size : IsInInterface() ? m_Picture.Size() : m_Picture.WorldSize();
}

void Sprite::Draw(Painter& painter) const
{
    if (m_Flip != Vec2{1, 1})
        painter = painter.Within(Affine::From({0, 0}, 0, m_Flip));
    painter.SetBlend(m_Additive ? Blend::Additive : Blend::Normal);

    // One SVG pixel is one interface unit, but 1 / Unit of a world unit: 120 pixels at 60 make 2.
    const float scale = painter.IsInInterface() ? 1 : 1 / m_Picture.Unit();
    if (m_Size)
        painter.DrawSliced(m_Picture, Rect::FromCenter({0, 0}, *m_Size), scale);
    else
        painter.Draw(m_Picture, Rect::FromCenter({0, 0}, m_Picture.Size() * scale));
}

} // namespace Lumo
