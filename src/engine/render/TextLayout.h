#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace Lumo
{

class Painter;

enum class TextAlign
{
    Left,
    Center,
    Right
};

enum class VerticalAlign
{
    Top,
    Middle,
    Bottom
};

struct TextStyle
{
    /// The font's size, in the units of the space that it is drawn in.
    float size = 48;
    Color color = WHITE;
    /// The outline's thickness as a fraction of the size: 0.1 is bold.
    float outline = 0;
    Color outlineColor = BLACK;
    /// How far the outline is repeated below, as a fraction of the size.
    float shadow = 0;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the box's width.
    bool wrap = false;
    /// Makes the text smaller until it fits the box.
    bool shrinkToFit = true;
    /// From one line to the next, as a multiple of the size.
    float lineHeight = 1.2f;

    bool operator==(const TextStyle&) const = default;
};

/// A UTF-8 text set in a box. Keep it until the text, the style or the box changes. It needs no renderer.
class TextLayout
{
public:
    TextLayout() = default;
    /// A side of the box that is 0 sets no limit.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {0, 0});

    /// The room that the text takes.
    Vec2 Size() const { return m_Size; }
    /// After shrinking.
    float FontSize() const { return m_Style.size; }
    int LineCount() const { return int(m_Lines.size()); }
    /// Where the text lies when it is aligned in the rectangle, which may be a mere point.
    Rect BoundsIn(const Rect& rect) const;

    void Draw(const Painter& painter, const Rect& rect) const;

private:
    /// Lengths are multiples of the font's size.
    struct Letter
    {
        char32_t code;
        float x;
    };
    struct Line
    {
        std::vector<Letter> letters;
        float width = 0;
    };

    void Break(std::u32string_view text, float width);
    void DrawPass(const Painter& painter, const Rect& bounds, float outline) const;

    TextStyle m_Style;
    std::vector<Line> m_Lines;
    Vec2 m_Size{0, 0};
};

} // namespace Lumo
