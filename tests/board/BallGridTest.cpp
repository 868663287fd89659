/*
 * Pins down the cell arithmetic of BallGrid and the measurements of BoardGeometry with literal
 * numbers. A cell index is its row times the column count plus its column, and rows alternate
 * between even and odd columns, so neighbours within a row are two apart. The grid cases use such
 * indices directly or on a board read from a picture; the geometry cases need no board.
 */
#include "board/rules/BoardGeometry.h"
#include "levels/LevelText.h"
#include "levels/PaperBoard.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Lumo
{
namespace
{

using testing::ElementsAre;
using Grid = EngineTest;

TEST_F(Grid, RingsRunClockwiseAndEndAtTheWalls)
{
    // With 17 columns, cell 18 is row 1, column 1: its left neighbour would lie beyond the wall,
    // so five cells remain. Cell 36 is in the last row, and passing true adds 54 and 52 from the
    // row below.
    const BallGrid grid(3, 17);
    EXPECT_THAT(grid.GetNeighboursByRound(18, 1), ElementsAre(0, 2, 20, 36, 34));
    EXPECT_THAT(grid.GetNeighboursByRound(36, 1), ElementsAre(18, 20, 38, 34));
    EXPECT_THAT(grid.GetNeighboursByRound(36, 1, true), ElementsAre(18, 20, 38, 54, 52, 34));
    EXPECT_THAT(grid.GetNeighboursByRound(38, 2), ElementsAre(2, 4, 6, 24, 42, 34, 18));

    for (const int ring : {1, 2, 3})
        for (const int cell : grid.GetNeighboursByRound(24, ring))
            EXPECT_EQ(grid.GetRoundIndexFromBallCenter(24, cell), ring) << cell;
}

TEST_F(Grid, AShotSettlesInTheFreeCellOnTheSideThatItHits)
{
    // The cells:  0 2 4 / 6 8 / 10 12 14
    const struct
    {
        const char* picture;
        int hit;
        // Counted anticlockwise from the right, as seen from the ball that is hit: 260 at cell 2
        // points down and left, to cell 6.
        float degrees;
        int cell;
    } cases[] = {
        {". . .", -1, 260, 0},
        {". . .", -1, 280, 2},
        {"B . .", -1, 260, 2},
        {"B B .", -1, 260, BallGrid::NO_CELL},
        {". B .", 2, 260, 6},
        {". B .", 2, 280, 8},
        {". B .", 2, 340, 4},
        {". B .", 2, 200, 0},
        {"B B . \n . B", 8, 100, 6},
        {"B . . \n B B", 6, 0, 2},
        {". B B \n . .", 2, 10, 8},
        {". B . \n B .", 2, 230, 0},
        {". B . \n . B", 2, 300, 4},
        // When the cells on that side are taken or beyond a wall, any free neighbour will do.
        {"B B B \n B B \n . B B", 6, 0, 10},
        {"B . . \n . .", 0, 230, 6},
        {"B B B \n B B \n B B B", 6, 0, BallGrid::NO_CELL},
    };
    for (const auto& [picture, hit, degrees, cell] : cases)
        EXPECT_EQ(PaperBoard(LevelText::Read(picture)).Grid().GetBallIndexAfterShoot(hit, DirectionAt(degrees)), cell)
            << picture << " at " << degrees;
}

TEST(Geometry, BallsFillTheBoardsWidthOnAnyScreen)
{
    const BoardGeometry phone({.aspectRatio = 9.f / 21}, 21);
    EXPECT_FLOAT_EQ(phone.GetBallPosByHexIndex(20).x + phone.GetBallRadius(), phone.ScreenWidthInUnit() / 2);
    EXPECT_FLOAT_EQ(Distance(phone.GetBallPosByHexIndex(0), phone.GetBallPosByHexIndex(22)), phone.GetColumnWidth());
    EXPECT_FLOAT_EQ(phone.FocusOffsetX(), 0);

    const BoardGeometry tablet({.aspectRatio = 0.75f}, 21);
    EXPECT_FLOAT_EQ(tablet.BoardWidth(), 18);
    EXPECT_FLOAT_EQ(tablet.FocusOffsetX(), 135);
}

TEST(Geometry, ATallBoardIsPushedUpUntilItsLastRowsShow)
{
    // Both container heights fit 16 plus (rows - 9) row heights once a board of 3 rows counts as
    // the minimum of 7: 7 - 9 = -2 and 30 - 9 = 21.
    const BoardGeometry geometry;
    const float row = geometry.GetRowHeight();
    ASSERT_EQ(geometry.MinRowAppearInScreen(), 7);
    EXPECT_FLOAT_EQ(geometry.ContainerHeight(3), 16 - 2 * row);
    EXPECT_FLOAT_EQ(geometry.OpeningCameraHeight(7), 0);
    EXPECT_FLOAT_EQ(geometry.ContainerHeight(30), 16 + 21 * row);
    EXPECT_FLOAT_EQ(geometry.OpeningCameraHeight(30), 25 * row);
}

} // namespace
} // namespace Lumo
