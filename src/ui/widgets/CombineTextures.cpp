/*
 * Lays one bitmap over two areas and keeps the blend as a bitmap of its own, which `Draw` paints
 * pixel by pixel. Until `Combine` has run, the result is empty and nothing is painted.
 */
#include "ui/widgets/CombineTextures.h"

#include "engine/render/Painter.h"
#include "engine/ui/UiRect.h"

namespace Lumo
{
namespace
{

Rect InParent(const UiRect& area)
{
    const Vec2 position = area.Owner().LocalPosition();
    return {area.LocalRect().min + position, area.LocalRect().max + position};
}

} // namespace

Color Bitmap::At(int x, int y) const
{
    const bool inside = x >= 0 && x < width && y >= 0 && y < height;
    return inside ? pixels[(std::size_t(y) * std::size_t(width)) + std::size_t(x)] : WHITE.WithAlpha(0);
}

void CombineTextures::Combine()
{
    const Rect first = InParent(*area1);
    const Rect second = InParent(*area2);
    const Rect all = first.Union(second);
    // Scene y grows upward but bitmap rows run downward, so the row offset is taken from the top
    // edges. With tops at 10 for the whole and 6 for the area, row 4 of the result reads row 0 of
    // the bitmap.
    const auto sample = [&](const Rect& area, int x, int y) {
        return standardTexture.At(x - int(area.min.x - all.min.x), y - int(all.max.y - area.max.y));
    };

    GetRect().SetSize(all.Size());
    // This also drops the pixels of an earlier result, so the appending below starts at the top
    // left again.
    m_Result = {int(all.Size().x), int(all.Size().y)};
    for (int y = 0; y < m_Result.height; ++y)
        for (int x = 0; x < m_Result.width; ++x)
        {
            const Color over = sample(second, x, y);
            m_Result.pixels.push_back(Lerp(sample(first, x, y), over, over.a));
        }
}

void CombineTextures::Draw(Painter& painter) const
{
    const Rect bounds = LocalBounds();
    for (int y = 0; y < m_Result.height; ++y)
        for (int x = 0; x < m_Result.width; ++x)
        {
            const Vec2 corner{bounds.min.x + float(x), bounds.max.y - float(y + 1)};
            painter.Fill({corner, corner + Vec2{1, 1}}, m_Result.At(x, y));
        }
}

} // namespace Lumo
