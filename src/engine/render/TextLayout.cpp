/*
 * Breaks a text into lines, shrinks it to a box if asked, and draws it glyph by glyph. Lines,
 * widths and pen places are in multiples of the font size, and only the total size is in the
 * caller's units, so shrinking by a plain factor leaves the lines valid. The constructor does all
 * the measuring; drawing only places the result.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"
#include "engine/render/Painter.h"

#include <SDL_stdinc.h>

#include <limits>
#include <string>

namespace Lumo
{
namespace
{

constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();
/// From the top of a line down to its baseline, which puts capitals and digits in the line's middle.
constexpr float BASELINE = 0.85f;
constexpr float SHRINK_STEP = 0.96f;
// Wrapped text is broken at most 40 times and so shrunk 39 times, to about a fifth of its size,
// before the last plain scaling.
constexpr int MOST_SHRINK_STEPS = 40;
/// A text fits a box that was sized from its own measure, whatever the rounding.
constexpr float TOLERANCE = 1.001f;

std::u32string Decode(std::string_view utf8)
{
    if (std::ranges::all_of(utf8, [](unsigned char byte) { return byte < 0x80; }))
        return {utf8.begin(), utf8.end()};

    const std::string terminated(utf8);
    // The length takes in the closing zero, which then ends the wide text as well. A failed
    // conversion gives null, and so an empty text.
    char* wide = SDL_iconv_string("UTF-32LE", "UTF-8", terminated.c_str(), terminated.size() + 1);
    std::u32string text = wide ? reinterpret_cast<const char32_t*>(wide) : U"";
    SDL_free(wide);
    return text;
}

float AdvanceAt(std::u32string_view text, std::size_t index)
{
    return Font::Shared().Advance(text[index], index + 1 < text.size() ? text[index + 1] : 0);
}

/// How much of a paragraph goes on its first line.
std::size_t LineLength(std::u32string_view paragraph, float width, bool splitsWords)
{
    // Here 0 stands for no space yet, so a leading space is no place to break. With letters 1 wide
    // and a width of 5, "aaa bbb" overflows at index 5 and gives 3. Splitting needs i > 0, so that
    // each line takes at least one letter; if words may not be split, a long one overflows.
    std::size_t lastSpace = 0;
    float x = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i)
    {
        if (paragraph[i] == ' ')
            lastSpace = i;
        if (x + Font::Shared().Advance(paragraph[i], 0) > width && (lastSpace > 0 || (splitsWords && i > 0)))
            return lastSpace > 0 ? lastSpace : i;
        x += AdvanceAt(paragraph, i);
    }
    return paragraph.size();
}

/// 0 at the left, 1 at the right.
float Fraction(TextAlign align)
{
    return align == TextAlign::Left ? 0 : align == TextAlign::Right ? 1 : 0.5f;
}

/// 0 at the bottom, 1 at the top.
float Fraction(VerticalAlign align)
{
    return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Top ? 1 : 0.5f;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : m_Style(style)
{
    if (text.empty() || style.size <= 0)
        return;

    const std::u32string letters = Decode(text);
    const Vec2 limit = Vec2{box.x > 0 ? box.x : NO_LIMIT, box.y > 0 ? box.y : NO_LIMIT} * TOLERANCE;
    for (int step = 1;; ++step)
    {
        // The limit is turned into multiples of the current size, less an outline on either side.
        Break(letters, style.wrap ? limit.x / m_Style.size - 2 * style.outline : NO_LIMIT);
        const float fit = std::min(limit.x / m_Size.x, limit.y / m_Size.y);
        if (fit >= 1 || !style.shrinkToFit)
            return;
        // Unwrapped lines do not depend on the size, so one scaling is enough: a width of 200 in a
        // box of 100 fits by 0.5005, which without the tolerance halves the size. Wrapped text is
        // broken again at each smaller size, since more may then fit on a line.
        if (!style.wrap || step == MOST_SHRINK_STEPS)
        {
            m_Style.size *= fit / TOLERANCE;
            m_Size *= fit / TOLERANCE;
            return;
        }
        m_Style.size *= SHRINK_STEP;
    }
}

void TextLayout::Break(std::u32string_view text, float width)
{
    m_Lines.clear();
    float widest = 0;
    while (!text.empty())
    {
        const auto paragraph = text.substr(0, text.find('\n'));
        // When shrinking is allowed, words stay whole: a word that is too wide makes the text
        // shrink instead.
        const auto letters = paragraph.substr(0, LineLength(paragraph, width, !m_Style.shrinkToFit));
        Line& line = m_Lines.emplace_back();
        for (std::size_t i = 0; i < letters.size(); ++i)
        {
            // Spaces and control characters move the pen but leave nothing to draw.
            if (letters[i] > ' ')
                line.letters.push_back({letters[i], line.width});
            line.width += AdvanceAt(letters, i);
        }
        widest = std::max(widest, line.width);

        text.remove_prefix(letters.size());
        // Spaces at the break are dropped, and then the newline, if the paragraph is done. Two
        // newlines in a row leave an empty line, but one at the very end adds none. If only spaces
        // remain, the search finds nothing and the minimum clears the text.
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        if (text.starts_with('\n'))
            text.remove_prefix(1);
    }
    // Three lines at a line height of 1.2 are 3.4 sizes high. The outline widens the text but does
    // not heighten it.
    m_Size = Vec2{widest + 2 * m_Style.outline, float(LineCount() - 1) * m_Style.lineHeight + 1} * m_Style.size;
}

Rect TextLayout::BoundsIn(const Rect& rect) const
{
    // A text larger than the rectangle gives a negative difference: centred, it spills equally on
    // both sides.
    const Vec2 corner =
        rect.min + (rect.Size() - m_Size) * Vec2{Fraction(m_Style.align), Fraction(m_Style.verticalAlign)};
    return {corner, corner + m_Size};
}

void TextLayout::Draw(const Painter& painter, const Rect& rect) const
{
    const Rect bounds = BoundsIn(rect);
    // The bounds leave out the shadow and the outline's height, so a margin of one font size is
    // added before the text is judged unseen.
    if (m_Lines.empty() || !painter.CanSee({bounds.min - m_Style.size, bounds.max + m_Style.size}))
        return;

    // The outline's alpha is multiplied by the text's, so both fade together. The shadow uses the
    // same colour. Shadow, outline and letters are drawn in that order, each over the last.
    const Painter edge = painter.Tinted(m_Style.outlineColor.WithAlpha(m_Style.outlineColor.a * m_Style.color.a));
    if (const Vec2 drop{0, m_Style.shadow * m_Style.size}; drop.y != 0)
        DrawPass(edge, {bounds.min - drop, bounds.max - drop}, m_Style.outline);
    if (m_Style.outline > 0)
        DrawPass(edge, bounds, m_Style.outline);
    DrawPass(painter.Tinted(m_Style.color), bounds, 0);
}

void TextLayout::DrawPass(const Painter& painter, const Rect& bounds, float outline) const
{
    // The origin is the top left of the text and one unit is the font size, so baselines are
    // negative and PixelScale is the size in screen pixels at which glyphs are drawn.
    const Painter ems = painter.Within(Affine::From({bounds.min.x, bounds.max.y}, 0, {m_Style.size, m_Style.size}));
    const float pixels = ems.PixelScale();
    // The width of the widest line. With room of 10, a centred line of 6 is indented by 2 after
    // the outline.
    const float room = m_Size.x / m_Style.size - 2 * m_Style.outline;
    float baseline = -BASELINE;
    for (const Line& line : m_Lines)
    {
        const float indent = m_Style.outline + (room - line.width) * Fraction(m_Style.align);
        for (const Letter& letter : line.letters)
        {
            const Vec2 pen{indent + letter.x, baseline};
            if (const Font::Glyph glyph = Font::Shared().GlyphOf(letter.code, pixels, outline); glyph.region.page)
                ems.DrawRegion(glyph.region, {pen + glyph.rect.min, pen + glyph.rect.max});
        }
        baseline -= m_Style.lineHeight;
    }
}

} // namespace Lumo
