/*
 * Draws a picture or plain colour in a rectangle, and a mask with a hole. Image picks one way of
 * drawing by priority: plain colour without a picture, then a fill method, then slices, then the
 * whole picture. SoftMask fills the strips around its hole and draws the cut-out over the hole
 * itself.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiRect.h"

namespace Lumo
{
namespace
{

Rect FitInto(const Rect& rect, Vec2 shape)
{
    if (shape.x <= 0 || shape.y <= 0)
        return rect;
    const Vec2 room = rect.Size() / shape;
    // A 50 by 50 shape in a 200 by 100 rectangle could grow 4 times across but 2 times up; the
    // smaller factor gives 100 by 100.
    return Rect::FromCenter(rect.Center(), shape * std::min(room.x, room.y));
}

/// Borders that do not fit shrink both ways alike, so that round ends stay round.
float BorderScale(const Slices& slices, Vec2 size)
{
    const auto fit = [](float room, float borders) { return borders > room ? room / borders : 1.f; };
    return std::min(fit(size.x, slices.left + slices.right), fit(size.y, slices.top + slices.bottom));
}

} // namespace

void Image::SetNativeSize()
{
    GetRect().SetSize(m_Picture.Size());
}

void Image::Draw(Painter& painter) const
{
    Rect rect = LocalBounds();
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || (m_KeepAspect && !m_Picture))
        return;
    if (m_KeepAspect)
        rect = FitInto(rect, m_Picture.Size());
    if (m_Additive)
        painter.SetBlend(Blend::Additive);

    if (!m_Picture)
        painter.Fill(rect);
    else if (m_FillMethod)
        painter.DrawFilled(m_Picture, rect, *m_FillMethod, m_FillAmount);
    else if (m_Picture.IsSliced() && !m_KeepAspect)
        painter.DrawSliced(m_Picture, rect, BorderScale(m_Picture.GetSlices(), rect.Size()));
    else
        painter.Draw(m_Picture, rect);
}

void SoftMask::Draw(Painter& painter) const
{
    const Rect all = LocalBounds();
    if (!hole || !hole->Owner().IsActive())
        return painter.Fill(all);

    const Rect cut = Owner().ToWorld().Inverse().Bounds(hole->WorldRect());
    const Rect around[] = {
        {{all.min.x, cut.max.y}, all.max},
        {all.min, {all.max.x, cut.min.y}},
        {{all.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
        {{cut.max.x, cut.min.y}, {all.max.x, cut.max.y}},
    };
    // A hole that reaches the mask's edge leaves a strip without area on that side.
    for (const Rect& part : around)
        if (part.Size().x > 0 && part.Size().y > 0)
            painter.Fill(part);
    painter.Draw(cutOut, cut);
}

} // namespace Lumo
