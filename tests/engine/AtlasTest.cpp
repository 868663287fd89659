/*
 * Writes small SVG files, packs them with the real tool and looks at its exit status, its output
 * and the pictures that come out. A test may pack several times, with the cache kept between runs
 * in its own folder. Pictures are looked up by their path under art, with a sheet's group id as
 * the last part.
 */
#include "engine/ArtTest.h"
#include "engine/render/Picture.h"

#include <gmock/gmock.h>

namespace Lumo
{
namespace
{

using AtlasTest = ArtTest;
using testing::HasSubstr;
using testing::Not;

constexpr const char* SQUARE = R"(<rect width="10" height="10"/>)";
constexpr const char* SMALL = R"(width="20" height="20")";

TEST_F(AtlasTest, ASheetsGroupsArePicturesWithTheWholeCanvasAndTheirOwnSettings)
{
    WriteSvg("art/test/sheet.svg", R"(viewBox="0 0 200 100" data-sheet="true" data-unit="100")",
             R"(<g id="a"><rect width="9" height="9"/></g>
                <g id="b" display="none" data-slice="1 2 3 4" data-resolution="0.5"><use href="#a"/></g>)");
    ASSERT_EQ(Pack().status, 0);

    EXPECT_THAT(Picture::Under("test/"), testing::ElementsAre(Picture("test/sheet/a"), Picture("test/sheet/b")));
    // The viewBox of 200 by 100 divided by the data-unit of 100 gives 2 by 1.
    EXPECT_EQ(Picture("test/sheet/a").WorldSize(), Vec2(2, 1));
    EXPECT_FALSE(Picture("test/sheet/a").IsSliced());
    // Half the resolution leaves the size as it was, and the hidden group is packed as well.
    EXPECT_EQ(Picture("test/sheet/b").Size(), Vec2(200, 100));
    EXPECT_EQ(Picture("test/sheet/b").GetSlices(), (Slices{1, 2, 3, 4}));
}

TEST_F(AtlasTest, OnlyWhatHasChangedIsPackedAgain)
{
    WriteSvg("art/one/a.svg", SMALL, SQUARE);
    WriteSvg("art/two/a.svg", SMALL, SQUARE);
    ASSERT_EQ(Pack().status, 0);
    // With nothing changed, the second run has nothing to report.
    EXPECT_EQ(Pack().output, "");

    WriteSvg("art/two/a.svg", R"(width="30" height="20")", SQUARE);
    EXPECT_THAT(Pack().output, AllOf(HasSubstr("two"), Not(HasSubstr("one"))));
    EXPECT_EQ(Picture("two/a").Size(), Vec2(30, 20));
}

TEST_F(AtlasTest, BrokenFilesAreNamedEveryTimeAndTheRestIsPacked)
{
    WriteSvg("art/test/sound.svg", SMALL, SQUARE);
    WriteSvg("art/test/unclosed.svg", SMALL, "\n<g>");
    WriteSvg("art/test/sizeless.svg", "", SQUARE);
    WriteSvg("art/test/repeated.svg", SMALL, R"(<rect x="1" x="2"/>)");
    // The second run shows that a broken file is not cached as done.
    for (int run = 0; run < 2; ++run)
    {
        const auto [status, output] = Pack();
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output, AllOf(HasSubstr("unclosed.svg: error: line 2"), HasSubstr("sizeless.svg: error"),
                                  HasSubstr("repeated.svg: error"), Not(HasSubstr("sound.svg"))));
    }
    EXPECT_TRUE(Picture("test/sound").Exists());
}

TEST_F(AtlasTest, AFolderTooBigForOnePageLosesNothing)
{
    std::string groups;
    for (int i = 0; i < 12; ++i)
        groups += fmt::format(R"(<g id="{}"><rect width="600" height="600"/></g>)", i);
    WriteSvg("art/test/many.svg", R"(width="600" height="600" data-sheet="true")", groups);
    WriteSvg("art/test/wide.svg", R"(width="3000" height="40")", R"(<rect width="3000" height="40"/>)");
    ASSERT_EQ(Pack().status, 0);
    // Twelve groups of the sheet and the wide picture make 13.
    EXPECT_EQ(Picture::Under("test/").size(), 13u);
}

} // namespace
} // namespace Lumo
