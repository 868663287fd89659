#pragma once

#include "engine/render/Atlas.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace Lumo
{

/// The game's one typeface: its measures, and a page of the glyphs drawn so far. Lengths are multiples of the font's
/// size. If the font cannot be opened, that is logged and texts are blank.
class Font
{
public:
    struct Glyph
    {
        /// With no page for a blank one.
        AtlasRegion region;
        /// From the pen's place on the baseline.
        Rect rect;
    };
    /// Rows of the page, as coverage from 0 to 255.
    struct Rows
    {
        int first;
        std::span<const std::uint8_t> coverage;
    };

    static Font& Shared();

    /// How far the pen moves from a letter to the next, which is 0 at the end of a line.
    float Advance(char32_t letter, char32_t next);
    /// Sharp at that size on the screen. With an outline, the outline alone.
    Glyph GlyphOf(char32_t letter, float screenPixels, float outline);

    const AtlasPage& Page() const { return m_Page; }
    /// A white spot of the page, so that plain colour shares a batch with text.
    AtlasRegion Solid() const;
    /// What has changed since the last call, or all that is in use; for the renderer.
    Rows TakeChangedRows(bool all);

    /// Whether a glyph has found no room.
    bool IsFull() const { return m_Full; }
    void ForgetGlyphs();

private:
    struct Packer;

    Font();
    ~Font();
    void Select(int pixels, int outline);
    int WidthBetweenBars(std::u32string_view letters);
    Glyph Rasterise(char32_t letter, int pixels, int outline);
    AtlasRegion Store(const SDL_Surface& surface, const Rect& ink);

    _TTF_Font* m_Face = nullptr;
    int m_Pixels = 0;
    int m_Outline = 0;
    std::unordered_map<std::uint64_t, float> m_Advances;
    std::unordered_map<std::uint64_t, Glyph> m_Glyphs;

    AtlasPage m_Page;
    std::vector<std::uint8_t> m_Coverage;
    std::unique_ptr<Packer> m_Packer;
    int m_UsedRows = 0;
    int m_FirstChangedRow = 0;
    int m_EndChangedRow = 0;
    bool m_Full = false;
};

} // namespace Lumo
