/*
 * Fits a staggered grid of balls into a screen and turns rows and columns into lengths. The
 * constructor works out the board width, ball radius and row height once, and the methods only
 * read them. The count of rows above the cannon gives the count of rows in view, on which the
 * container's height, the opening camera and the cannon's scan row rest.
 */
#include "board/rules/BoardGeometry.h"

namespace Lumo
{
namespace
{

/// In ball widths.
constexpr float HEX_ROW_PITCH = 0.86602545f;
constexpr float INTERFACE_WIDTH = 1080;

// In rows.
constexpr int FREE_ROWS_ABOVE_CANNON = 8;
constexpr int STATUS_BAR_ROWS = 2;
constexpr int OPENING_HEADROOM_ROWS = 4;

// From the cannon's height.
constexpr float GROUND_OFFSET = 5;
constexpr float BOTTOM_BOUNDING_OFFSET = -1;

} // namespace

// Columns step by half a ball, so 21 of them hold 11 balls side by side: the default frame gives a
// width of 32 * 9 / 16 = 18 and a radius of 18 / 11 / 2, about 0.82. The members' declaration
// order matters, as each length needs those before it.
BoardGeometry::BoardGeometry(const BoardFrame& frame, int cols)
    : m_Frame(frame), m_Cols(cols),
      m_BoardWidth(ScreenHeightInUnit() * std::min(frame.aspectRatio, frame.targetAspectRatio)),
      m_BallRadius(m_BoardWidth / float((cols + 1) / 2) * 0.5f), m_RowHeight(2 * m_BallRadius * HEX_ROW_PITCH)
{
}

float BoardGeometry::FocusOffsetX() const
{
    return INTERFACE_WIDTH * (1 - m_BoardWidth / ScreenWidthInUnit()) / 2;
}

int BoardGeometry::RowAppearInScreen() const
{
    return RowsAboveCannon() - FREE_ROWS_ABOVE_CANNON;
}

int BoardGeometry::MinRowAppearInScreen() const
{
    return RowAppearInScreen() - STATUS_BAR_ROWS;
}

float BoardGeometry::ContainerHeight(int rows) const
{
    // By default 9 rows show and the limit is 7: 7 rows give -2, 8 give -1 and 12 give 3, so the
    // last row of a longer board stays at one height.
    const int rowsAboveScreen = rows > MinRowAppearInScreen() ? rows - RowAppearInScreen() : -STATUS_BAR_ROWS;
    return m_Frame.orthographicSize + m_RowHeight * float(rowsAboveScreen);
}

float BoardGeometry::OpeningCameraHeight(int rows) const
{
    return rows > MinRowAppearInScreen() ? m_RowHeight * float(OPENING_HEADROOM_ROWS + rows - RowAppearInScreen()) : 0;
}

Rect BoardGeometry::GetGroupRectByHexIndex(std::span<const int> cells) const
{
    const auto square = [this](int cell) {
        return Rect::FromCenter(GetBallPosByHexIndex(cell), Vec2(GetColumnWidth()));
    };
    Rect rect = cells.empty() ? Rect{} : square(cells.front());
    for (const int cell : cells)
        rect = rect.Union(square(cell));
    return rect;
}

std::vector<Vec2> BoardGeometry::GetBallPostionsAtBottomRow() const
{
    std::vector<Vec2> positions(m_Cols, {0, 0});
    for (int col = 0; col < m_Cols; col += 2)
        positions[col] = GetBallPosByHexRowColumn(RowAppearInScreen(), col);
    return positions;
}

float BoardGeometry::GetGroundPositionY() const
{
    return GetCannonPositionY() + GROUND_OFFSET;
}

float BoardGeometry::GetBottomBoundingPosY() const
{
    return GetCannonPositionY() + BOTTOM_BOUNDING_OFFSET;
}

bool BoardGeometry::CheckIfBallIsInVisibleZone(Vec2 worldPosition) const
{
    return worldPosition.y < m_Frame.orthographicSize - STATUS_BAR_ROWS * m_RowHeight;
}

int BoardGeometry::RowsAboveCannon() const
{
    // The cast drops a part of a row: 25.5 units over rows of about 1.417 make 17.
    return int((m_Frame.orthographicSize - GetCannonPositionY()) / m_RowHeight);
}

} // namespace Lumo
