#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace Lumo
{

class DrawList;
struct AtlasRegion;

enum class Blend
{
    Normal,
    Additive
};

/// How a partly filled picture grows.
enum class FillMethod
{
    FromLeft,
    FromRight,
    FromBottom,
    FromTop,
    /// Round the centre, from twelve o'clock.
    Clockwise,
    CounterClockwise
};

/// Turns pictures into batched triangles. It is a small value: copy it to draw in another space, colour or clip.
/// Rectangles are in the painter's own space, y up.
class Painter
{
public:
    /// `toScreen` gives pixels from the top left, as does `clip`.
    Painter(DrawList& list, const Affine& toScreen, const Rect& clip)
        : m_List(&list), m_ToScreen(toScreen), m_Clip(clip)
    {
    }

    /// A painter for a space inside this one.
    [[nodiscard]] Painter Within(const Affine& local) const
    {
        Painter inner = *this;
        inner.m_ToScreen = m_ToScreen * local;
        return inner;
    }
    [[nodiscard]] Painter Tinted(Color color) const
    {
        Painter tinted = *this;
        tinted.m_Color = m_Color * color;
        return tinted;
    }
    /// Clips to the upright box around the rectangle.
    [[nodiscard]] Painter Clipped(const Rect& rect) const;
    void SetBlend(Blend blend) { m_Blend = blend; }

    bool IsInInterface() const { return m_InInterface; }
    void SetInInterface(bool inInterface) { m_InInterface = inInterface; }
    /// Screen pixels to one unit of this space.
    float PixelScale() const;
    /// False if nothing within the rectangle would show.
    bool CanSee(const Rect& rect) const;

    /// Plain colour.
    void Fill(const Rect& rect, Color color = WHITE) const;
    /// Stretches the picture's canvas over the rectangle.
    void Draw(Picture picture, const Rect& rect) const;
    /// Keeps the picture's borders at `borderScale` units for each SVG pixel, or less where they would not fit.
    void DrawSliced(Picture picture, const Rect& rect, float borderScale = 1) const;
    /// Shows `amount`, from 0 to 1, of the picture. A sliced one keeps its borders under a straight fill.
    void DrawFilled(Picture picture, const Rect& rect, FillMethod method, float amount) const;
    /// Stretches texels over the rectangle; for text.
    void DrawRegion(const AtlasRegion& region, const Rect& rect) const;

private:
    void DrawPart(const AtlasEntry& entry, const Rect& part, const Rect& rect, float texelsPerPixel) const;
    void DrawSweep(const AtlasEntry& entry, const Rect& rect, float degrees) const;

    DrawList* m_List;
    Affine m_ToScreen;
    Rect m_Clip;
    Color m_Color;
    Blend m_Blend = Blend::Normal;
    bool m_InInterface = false;
};

} // namespace Lumo
