#pragma once

#include "engine/render/Drawable.h"

#include <vector>

namespace Lumo
{

/// A coarse texture stretched over the screen. A press floods the area of one colour under it with red.
class TextureFillTest : public Drawable
{
public:
    static constexpr int WIDTH = 72;
    static constexpr int HEIGHT = 128;
    static constexpr Color FILL = Color::Hex(0xFF0000);

    /// Overlapping rings on paper.
    TextureFillTest();

    /// From the bottom left.
    Color Texel(int x, int y) const { return m_Texels[y * WIDTH + x]; }

    void OnUpdate() override;
    void Draw(Painter& painter) const override;

private:
    void FloodFill(int startX, int startY);

    std::vector<Color> m_Texels;
};

} // namespace Lumo
