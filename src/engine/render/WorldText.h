#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/TextLayout.h"

#include <string>
#include <string_view>

namespace Lumo
{

/// A text among the sprites. Its style's size and its box are in the object's own units, so 1 is a large text.
class WorldText : public Drawable
{
public:
    /// With no box, the text is aligned on the object's position.
    explicit WorldText(std::string_view text = {}, const TextStyle& style = {.size = 1}, Vec2 box = {0, 0});

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);

    Rect LocalBounds() const override;
    void Draw(Painter& painter) const override;

private:
    std::string m_Text;
    TextStyle m_Style;
    Vec2 m_Box;
    TextLayout m_Layout;
};

} // namespace Lumo
