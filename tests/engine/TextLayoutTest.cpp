/*
 * Checks line counts and font shrinking against widths measured from the layout itself, so no
 * glyph size is written down here.
 */
#include "engine/render/TextLayout.h"

#include "support/EngineTest.h"

namespace Lumo
{
namespace
{

using TextLayoutTest = EngineTest;

TEST_F(TextLayoutTest, WrapsAtSpacesAndNewLinesAndSplitsOnlyAWordThatCannotFit)
{
    const TextStyle style{.wrap = true, .shrinkToFit = false};
    // The box is exactly as wide as two words, so a third must wrap, and nine letters without a
    // space must be split.
    const float width = TextLayout("pop pop", style).Size().x;
    for (const auto& [text, lines] : {std::pair{"", 0},
                                      {"pop pop", 1},
                                      {"pop pop pop", 2},
                                      {"pop\n\npop", 3},
                                      {"pop pop  \npop", 2},
                                      {"poppoppop", 2},
                                      {"\xFFok\xC3", 1}})
    {
        const TextLayout layout(text, style, {width, 0});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_LE(layout.Size().x, width * 1.01f) << text;
    }
}

TEST_F(TextLayoutTest, ShrinksJustEnoughToFit)
{
    const Vec2 box{300, 120};
    for (const bool wrap : {false, true})
    {
        const TextStyle style{.size = 80, .outline = 0.1f, .wrap = wrap};
        EXPECT_EQ(TextLayout("Go", style, box).FontSize(), 80);
        const Vec2 used = TextLayout("Rescue all of the babies to win this level", style, box).Size() / box;
        // The tighter side must fill between about 0.86 and 1.0 of the box: it fits without
        // shrinking much too far.
        EXPECT_NEAR(std::max(used.x, used.y), 0.93f, 0.072f);
    }
}

} // namespace
} // namespace Lumo
