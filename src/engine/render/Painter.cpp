/*
 * Turns pictures, plain fills and glyph regions into coloured quads for a DrawList. The atlas
 * holds only the inked part of a picture's canvas, so each way of drawing a picture converts
 * between fractions of the canvas, fractions of the ink and the painter's own space. The size on
 * the screen picks the level to sample. Straight drawing ends in DrawRegion, while a round fill
 * adds its own vertices. Apart from the list, a draw changes nothing: clips, tints and inner
 * spaces are made by copying the painter.
 */
#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"

namespace Lumo
{
namespace
{

constexpr Rect WHOLE{{0, 0}, {1, 1}};

/// Bilinear filtering begins to skip texels, and so to shimmer, a little above two of them to a pixel.
constexpr float MOST_TEXELS_PER_PIXEL = 2.3f;

// Colour is multiplied by alpha here, to suit a blend that adds the source to what the source's
// alpha leaves of the target. Additive sends alpha 0, so the target is kept whole and the colour
// is added. Red at alpha 0.5 gives 128 for red, with 128 for alpha when normal and 0 when
// additive.
std::array<std::uint8_t, 4> Premultiplied(Color color, Blend blend)
{
    const float alpha = Clamp01(color.a);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative, so adding a half rounds it.
    const auto byte = [alpha](float value) { return std::uint8_t(Clamp01(value) * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

const AtlasRegion& LevelFor(const AtlasEntry& entry, float texelsPerPixel)
{
    // Each step halves the ratio: 5 texels to a pixel become 2.5, then 1.25, which is level 2 if
    // there are that many. A rectangle with no size gives infinity, which halving never lowers, so
    // the bound on the level is what ends the loop. There must be at least one level.
    std::size_t level = 0;
    for (; texelsPerPixel > MOST_TEXELS_PER_PIXEL && level + 1 < entry.levels.size(); texelsPerPixel /= 2)
        ++level;
    return entry.levels[level];
}

/// By the axis that is reduced least, so that a squashed picture stays sharp.
float TexelsPerPixel(const AtlasEntry& entry, Vec2 size, const Affine& toScreen)
{
    return std::min(entry.texels.x / std::abs(size.x * Length(toScreen.x)),
                    entry.texels.y / std::abs(size.y * Length(toScreen.y)));
}

/// The part of a rectangle that is given in fractions of it.
Rect PartOf(const Rect& rect, const Rect& fractions)
{
    // Weighting both ends gives the exact edges at 0 and 1, and parts that share a fraction share
    // an edge.
    return {rect.min * (1.f - fractions.min) + rect.max * fractions.min,
            rect.min * (1.f - fractions.max) + rect.max * fractions.max};
}

// The inverse of PartOf: 2 to 4 within 0 to 8 gives 0.25 to 0.5. The rectangle must have some size
// on both axes.
Rect FractionsOf(const Rect& rect, const Rect& part)
{
    return {(part.min - rect.min) / rect.Size(), (part.max - rect.min) / rect.Size()};
}

Rect StraightFill(FillMethod method, float amount)
{
    // With y up, a quarter from the top is 0.75 to 1. The default serves FromLeft, and also the
    // round methods, for which DrawFilled ignores the result.
    switch (method)
    {
    case FillMethod::FromRight:
        return {{1 - amount, 0}, {1, 1}};
    case FillMethod::FromBottom:
        return {{0, 0}, {1, amount}};
    case FillMethod::FromTop:
        return {{0, 1 - amount}, {1, 1}};
    default:
        return {{0, 0}, {amount, 1}};
    }
}

} // namespace

Painter Painter::Clipped(const Rect& rect) const
{
    Painter clipped = *this;
    // The clip is kept in screen pixels, so it holds for painters of any inner space, and a nested
    // clip can only narrow it.
    clipped.m_Clip = m_Clip.Intersection(m_ToScreen.Bounds(rect));
    return clipped;
}

float Painter::PixelScale() const
{
    return std::max(Length(m_ToScreen.x), Length(m_ToScreen.y));
}

bool Painter::CanSee(const Rect& rect) const
{
    return m_Color.a > 0 && m_ToScreen.Bounds(rect).Overlaps(m_Clip);
}

void Painter::Fill(const Rect& rect, Color color) const
{
    Tinted(color).DrawRegion(Font::Shared().Solid(), rect);
}

void Painter::Draw(Picture picture, const Rect& rect) const
{
    if (const AtlasEntry* entry = picture.Entry())
        DrawRegion(LevelFor(*entry, TexelsPerPixel(*entry, rect.Size(), m_ToScreen)), PartOf(rect, entry->ink));
}

void Painter::DrawSliced(Picture picture, const Rect& rect, float borderScale) const
{
    // A picture that does not exist has no slices either, so it leaves here, and below this the
    // entry is not null.
    if (!picture.IsSliced())
        return Draw(picture, rect);

    const AtlasEntry& entry = *picture.Entry();
    const Vec2 low{entry.slices.left, entry.slices.bottom};
    const Vec2 high{entry.slices.right, entry.slices.top};
    Vec2 scale{borderScale, borderScale};
    // Borders of 10 and 10 in a width of 10 get a scale of 0.5, so each takes 5 units. An axis
    // without borders is left out, as it would divide by zero.
    for (const int axis : {0, 1})
        if (low[axis] + high[axis] > 0)
            scale[axis] = std::clamp(rect.Size()[axis] / (low[axis] + high[axis]), 0.f, std::abs(borderScale));

    // Borders that meet leave nothing to stretch, so the middle is given a sliver of the picture.
    const Vec2 sliver = 0.01f / entry.size;
    const Vec2 cuts[] = {WHOLE.min, low / entry.size - sliver, 1.f - high / entry.size + sliver, WHOLE.max};
    // Cuts and places run in step: a canvas 32 wide with borders of 8 is cut near 0.25 and 0.75,
    // and at scale 1 in a rectangle from 0 to 100 those cuts lie at 8 and 92.
    const Vec2 places[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // Measured at the scale of the borders, not of the stretched middle, and shared by all nine
    // parts so that they are equally sharp where they meet.
    const float texelsPerPixel = TexelsPerPixel(entry, entry.size * scale, m_ToScreen);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            DrawPart(entry, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                     {{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}}, texelsPerPixel);
}

void Painter::DrawFilled(Picture picture, const Rect& rect, FillMethod method, float amount) const
{
    const AtlasEntry* entry = picture.Entry();
    amount = Clamp01(amount);
    if (!entry || amount == 0)
        return;

    const Rect part = StraightFill(method, amount);
    // Angles grow anticlockwise, hence the minus for clockwise. A sliced picture is laid out anew
    // in the smaller rectangle, so its borders stay whole. Any other is cropped: the same
    // fractions are taken of the picture and of the rectangle, so it is uncovered, not squeezed.
    if (method == FillMethod::Clockwise || method == FillMethod::CounterClockwise)
        DrawSweep(*entry, rect, amount * (method == FillMethod::Clockwise ? -360 : 360));
    else if (picture.IsSliced())
        DrawSliced(picture, PartOf(rect, part));
    else
        DrawPart(*entry, part, PartOf(rect, part), TexelsPerPixel(*entry, rect.Size(), m_ToScreen));
}

void Painter::DrawRegion(const AtlasRegion& region, const Rect& rect) const
{
    if (m_Color.a <= 0)
        return;
    const auto color = Premultiplied(m_Color, m_Blend);
    const Vec2 low = region.bottomLeft;
    const Vec2 high = region.topRight;
    // The corners go round from the bottom left. The renderer's indices, 0 1 2 and 0 2 3, rely on
    // that order.
    m_List->Add({{{m_ToScreen.Point(rect.min), color, low},
                  {m_ToScreen.Point({rect.max.x, rect.min.y}), color, {high.x, low.y}},
                  {m_ToScreen.Point(rect.max), color, high},
                  {m_ToScreen.Point({rect.min.x, rect.max.y}), color, {low.x, high.y}}}},
                *region.page, m_Clip);
}

/// `part` is in fractions of the canvas.
void Painter::DrawPart(const AtlasEntry& entry, const Rect& part, const Rect& rect, float texelsPerPixel) const
{
    // For a part from 0 to 0.5 and ink from 0.25 to 0.75, the overlap is 0.25 to 0.5: the first
    // half of the ink, drawn on the second half of the rectangle. Without an overlap there is
    // nothing to draw, and the divisions below might be by zero.
    const Rect inked = part.Intersection(entry.ink);
    if (inked.Size().x > 0 && inked.Size().y > 0)
        DrawRegion(LevelFor(entry, texelsPerPixel).Part(FractionsOf(entry.ink, inked)),
                   PartOf(rect, FractionsOf(part, inked)));
}

/// A fan of triangles from the centre to the edge of the ink, with a corner at each of the ink's corners on the way.
void Painter::DrawSweep(const AtlasEntry& entry, const Rect& rect, float degrees) const
{
    const Rect& ink = entry.ink;
    // The fan must start on the ink, as there are no texels outside it. If the ink misses the
    // canvas's middle, its nearest point serves.
    const Vec2 centre{std::clamp(0.5f, ink.min.x, ink.max.x), std::clamp(0.5f, ink.min.y, ink.max.y)};
    const AtlasRegion& region = LevelFor(entry, TexelsPerPixel(entry, rect.Size(), m_ToScreen));
    const auto vertexAt = [&](Vec2 point) {
        return Vertex{m_ToScreen.Point(PartOf(rect, {point, point}).min), Premultiplied(m_Color, m_Blend),
                      region.Part(FractionsOf(ink, {point, point})).bottomLeft};
    };
    const float turn = degrees < 0 ? -1 : 1;
    // Casts a ray from the centre, starting at twelve o'clock, and stops at the first side of the
    // ink. With ink over the whole canvas, 45 degrees clockwise reaches 0.5 / 0.707, which is the
    // top right corner. An axis the ray hardly moves along is skipped, as its division would blow
    // up.
    const auto edgeAt = [&](float swept) {
        const Vec2 direction = DirectionAt(90 + swept * turn);
        float reach = 1;
        for (const int axis : {0, 1})
            if (std::abs(direction[axis]) > 1e-4f)
                reach = std::min(reach, ((direction[axis] > 0 ? ink.max : ink.min) - centre)[axis] / direction[axis]);
        return vertexAt(centre + direction * reach);
    };

    std::array stops{ink.min, ink.max, Vec2{ink.min.x, ink.max.y}, Vec2{ink.max.x, ink.min.y}};
    std::array<float, stops.size() + 1> angles{degrees * turn};
    // Adding 720 keeps fmod's input positive. Corners past the end are pulled back to it: a
    // clockwise quarter over full ink has corners at 45, 135, 225 and 315, which become 45, 90, 90
    // and 90.
    for (std::size_t i = 0; i < stops.size(); ++i)
        angles[i + 1] = std::min(std::fmod((AngleOf(stops[i] - centre) - 90) * turn + 720, 360.f), angles[0]);
    std::ranges::sort(angles);

    float from = 0;
    for (const float to : angles)
    {
        // Equal angles would give empty triangles and are passed over. The list takes quads, so
        // the last vertex is repeated and the second triangle has no area.
        if (to > from)
            m_List->Add({vertexAt(centre), edgeAt(from), edgeAt(to), edgeAt(to)}, *region.page, m_Clip);
        from = to;
    }
}

} // namespace Lumo
