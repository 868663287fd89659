#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>

namespace Lumo
{

/// A text set in its rectangle.
class Label : public Graphic
{
public:
    explicit Label(std::string text = {}, const TextStyle& style = {}) : m_Text(std::move(text)), m_Style(style) {}

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);
    Label& SetAlign(TextAlign align);
    /// From now on the rectangle is as wide as the text, up to that width: for a label in a row.
    Label& HugText(float maxWidth);

    void Draw(Painter& painter) const override;

private:
    void Changed();

    std::string m_Text;
    TextStyle m_Style;
    std::optional<float> m_MaxHugWidth;
    mutable TextLayout m_Layout;
    mutable std::optional<Vec2> m_LayoutBox; // What the layout was made for.
};

} // namespace Lumo
