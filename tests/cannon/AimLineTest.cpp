/*
 * Checks how long the aiming line is and how many dots it gets, from the distances at which its
 * sections end. The table alone drives Measure, with no cannon or board.
 */
#include "cannon/aim/AimLine.h"

#include <gtest/gtest.h>

namespace Lumo::Cannon
{
namespace
{

TEST(AimLine, EndsThreeDotsPastTheBounceUnlessItIsUnlimited)
{
    // A limited line may go 3 past its first section: 8.5 gives 11.5, unless the second section
    // ends sooner, as at 10.2. An unlimited line runs to the last end, but 70 units still get just
    // 50 dots.
    const struct
    {
        std::vector<float> sectionEnds;
        bool unlimited;
        float length;
        int dots;
    } cases[] = {
        {{12.5f}, false, 12.5f, 12},      {{8.5f, 10.2f, 30}, false, 10.2f, 10}, {{8.5f, 25}, false, 11.5f, 11},
        {{8.5f, 25.5f}, true, 25.5f, 26}, {{20, 45, 70}, true, 70, 50},
    };
    for (const auto& [sectionEnds, unlimited, length, dots] : cases)
    {
        std::vector<AimSection> sections;
        for (const float end : sectionEnds)
            sections.push_back({.distanceFromRoot = end});
        const AimLine::Extent extent = AimLine::Measure(sections, 1, unlimited);
        EXPECT_FLOAT_EQ(extent.length, length);
        EXPECT_EQ(extent.dots, dots) << length;
    }
}

} // namespace
} // namespace Lumo::Cannon
