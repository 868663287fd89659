/*
 * Checks that an affine map's inverse leads points back, even through a mirrored, uneven scale.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace Lumo
{

TEST(Affine, InverseUndoesAMirroredTurnedScale)
{
    const Affine map = Affine::From({3, -2}, 35, {-2, 0.5f});
    EXPECT_LT(Distance(map.Inverse().Point(map.Point({7, 11})), {7, 11}), 1e-4f);
    // A zero scale cannot be undone; the inverse then sends every point to the origin instead of
    // dividing by zero.
    EXPECT_EQ(Affine::From({3, -2}, 0, {0, 0}).Inverse().Point({7, 11}), Vec2(0, 0));
}

} // namespace Lumo
