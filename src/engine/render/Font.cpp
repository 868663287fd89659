/*
 * Draws glyphs of one font into a single page of coverage as they are first asked for, and
 * measures the steps between letters. GlyphOf picks a size, Rasterise finds the ink, and Store
 * copies it to a place from the packer and widens the span of rows that TakeChangedRows hands out.
 * Once the page has no room for a glyph, it comes back without a page until ForgetGlyphs starts
 * afresh, after which earlier regions no longer match the coverage.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <SDL_ttf.h>
#include <stb_rect_pack.h>

#include <optional>
#include <utility>

namespace Lumo
{
namespace
{

constexpr int PAGE_SIDE = 1536;
constexpr int SOLID_SIDE = 4;
/// Empty texels around a glyph: one is drawn, for a soft edge, and one keeps the neighbours out.
constexpr int PADDING = 2;

/// Glyphs are rasterised at the powers of two between these sizes, and measured at the largest.
constexpr int SMALLEST = 16;
constexpr int LARGEST = 256;
/// A glyph that is reduced a little stays sharp between pixels.
constexpr float OVERSAMPLING = 1.15f;

std::uint8_t CoverageAt(const SDL_Surface& surface, int x, int y)
{
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t(y) * surface.pitch;
    return std::uint8_t(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
}

/// In pixels from the top left.
std::optional<Rect> InkOf(const SDL_Surface& surface)
{
    std::optional<Rect> ink;
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (CoverageAt(surface, x, y) > 0)
            {
                const Rect pixel{Vec2(x, y), Vec2(x + 1, y + 1)};
                ink = ink.value_or(pixel).Union(pixel);
            }
    return ink;
}

} // namespace

struct Font::Packer
{
    stbrp_context context;
    // The context points into this array, so a packer must stay where it was initialised.
    stbrp_node nodes[PAGE_SIDE];

    std::optional<stbrp_rect> Reserve(int width, int height)
    {
        stbrp_rect place{.w = stbrp_coord(width), .h = stbrp_coord(height)};
        return stbrp_pack_rects(&context, &place, 1) ? std::optional(place) : std::nullopt;
    }
};

Font& Font::Shared()
{
    static Font font;
    return font;
}

Font::Font() : m_Page{{}, PAGE_SIDE, PAGE_SIDE}, m_Packer(std::make_unique<Packer>())
{
    constexpr const char* FACE = "Fonts/Quicksand-Bold";
    if (const auto path = Resources::Locate(FACE, ".ttf"); TTF_Init() == 0 && path)
        m_Face = TTF_OpenFont(path->c_str(), LARGEST);
    if (m_Face)
        TTF_SetFontHinting(m_Face, TTF_HINTING_NONE);
    else
        Log::Error("The font \"{}\" is missing or broken", FACE);
    ForgetGlyphs();
}

Font::~Font()
{
    TTF_CloseFont(m_Face);
    TTF_Quit();
}

void Font::ForgetGlyphs()
{
    m_Glyphs.clear();
    m_Full = false;
    stbrp_init_target(&m_Packer->context, PAGE_SIDE, PAGE_SIDE, m_Packer->nodes, PAGE_SIDE);
    // The first place in an empty page is its corner, where the solid block is written below and
    // where Solid looks for it.
    m_Packer->Reserve(SOLID_SIDE, SOLID_SIDE);

    m_Coverage.assign(std::size_t(PAGE_SIDE) * SOLID_SIDE, 0);
    for (int row = 0; row < SOLID_SIDE; ++row)
        std::fill_n(&m_Coverage[std::size_t(row) * PAGE_SIDE], SOLID_SIDE, 255);
    m_FirstChangedRow = 0;
    m_EndChangedRow = m_UsedRows = SOLID_SIDE;
}

AtlasRegion Font::Solid() const
{
    // An inner texel of the solid block: its neighbours are full too, so filtering does not thin
    // it.
    return AtlasRegion::Of(m_Page, {1, 1}, {1, 1});
}

Font::Rows Font::TakeChangedRows(bool all)
{
    // With nothing changed, the first row is 1536 and the end 0; the smaller of them gives an
    // empty range, not a negative one.
    const int first = all ? 0 : std::min(m_FirstChangedRow, m_EndChangedRow);
    const int end = all ? m_UsedRows : m_EndChangedRow;
    m_FirstChangedRow = PAGE_SIDE;
    m_EndChangedRow = 0;
    return {first, std::span(m_Coverage).subspan(std::size_t(first) * PAGE_SIDE, std::size_t(end - first) * PAGE_SIDE)};
}

void Font::Select(int pixels, int outline)
{
    if (std::exchange(m_Pixels, pixels) != pixels)
        TTF_SetFontSize(m_Face, pixels);
    if (std::exchange(m_Outline, outline) != outline)
        TTF_SetFontOutline(m_Face, outline);
}

/// The library kerns only whole texts, and measures their ink. Bars at both ends keep the overhangs out of it.
int Font::WidthBetweenBars(std::u32string_view letters)
{
    std::vector<Uint16> text{'|'};
    for (const char32_t letter : letters)
        if (letter != 0)
            text.push_back(Uint16(letter));
    // The zero ends the text, which is why a zero letter is left out above.
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(m_Face, text.data(), &width, nullptr);
    return width;
}

float Font::Advance(char32_t letter, char32_t next)
{
    const auto [known, isNew] = m_Advances.try_emplace(std::uint64_t(letter) << 32 | next);
    if (isNew && m_Face)
    {
        Select(LARGEST, 0);
        // Taking the second letter's width from the pair's leaves the first one's step, kerning
        // included. If they measure 400 and 250, it is 150 / 256, about 0.59 of the font size.
        known->second = float(WidthBetweenBars(std::u32string{letter, next}) - WidthBetweenBars({&next, 1})) / LARGEST;
    }
    return known->second;
}

Font::Glyph Font::GlyphOf(char32_t letter, float screenPixels, float outline)
{
    int pixels = SMALLEST;
    // For 50 screen pixels 57.5 are wanted, so 16 and 32 are passed over for 64.
    while (pixels < LARGEST && float(pixels) < screenPixels * OVERSAMPLING)
        pixels *= 2;
    const int thickness = outline > 0 ? std::max(1, int(std::lround(std::min(outline, 0.5f) * float(pixels)))) : 0;

    // Thickness is at most 128 and size 256, so each keeps to its own bits. A glyph that fails is
    // remembered too, and not tried again until all are forgotten.
    const auto [known, isNew] = m_Glyphs.try_emplace(std::uint64_t(letter) << 32 | pixels << 16 | thickness);
    if (isNew && m_Face)
        known->second = Rasterise(letter, pixels, thickness);
    return known->second;
}

Font::Glyph Font::Rasterise(char32_t letter, int pixels, int outline)
{
    Select(pixels, outline);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Blended(m_Face, letter, {255, 255, 255, 255}), SDL_FreeSurface);
    const auto ink = surface ? InkOf(*surface) : std::nullopt;
    if (!ink)
        return {};

    // The surface grows to the left and upward for a glyph that reaches out there.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(m_Face, letter, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = TTF_FontAscent(m_Face) - 2 * outline;
    // The pen is where the baseline starts in the surface. With a left of -3 and an outline of 2
    // it stands 5 pixels in.
    const Vec2 pen(outline - std::min(left, 0), outline + std::max(ascent, top - 2 * outline));
    // Up is positive from here on, with a margin of one texel. With the pen at 0, 50, ink rows 10
    // to 50 at size 64 reach from -1/64 to 41/64.
    const Rect rect{Vec2{ink->min.x - pen.x - 1, pen.y - ink->max.y - 1} / float(pixels),
                    Vec2{ink->max.x - pen.x + 1, pen.y - ink->min.y + 1} / float(pixels)};
    return {Store(*surface, *ink), rect};
}

/// The region has an empty texel on each side of the ink.
AtlasRegion Font::Store(const SDL_Surface& surface, const Rect& ink)
{
    const int width = int(ink.Size().x);
    const int height = int(ink.Size().y);
    const auto place = m_Packer->Reserve(width + 2 * PADDING, height + 2 * PADDING);
    if (!place)
    {
        m_Full = true;
        return {};
    }

    m_FirstChangedRow = std::min<int>(m_FirstChangedRow, place->y);
    m_EndChangedRow = std::max(m_EndChangedRow, place->y + place->h);
    m_UsedRows = std::max(m_UsedRows, m_EndChangedRow);
    // Rows are whole page widths, so growing keeps what is there and adds empty rows.
    m_Coverage.resize(std::size_t(m_UsedRows) * PAGE_SIDE);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            m_Coverage[std::size_t(place->y + PADDING + y) * PAGE_SIDE + place->x + PADDING + x] =
                CoverageAt(surface, int(ink.min.x) + x, int(ink.min.y) + y);
    // Ink of 20 by 30 reserves 24 by 34; the region takes 22 by 32 of it, to match the margin in
    // Rasterise.
    return AtlasRegion::Of(m_Page, Vec2(place->x + PADDING - 1, place->y + PADDING - 1), ink.Size() + 2.f);
}

} // namespace Lumo
