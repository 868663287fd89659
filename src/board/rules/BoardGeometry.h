#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Lumo
{

/// What a board has to fit into. Lengths are world units.
struct BoardFrame
{
    /// The screen's width over its height, and the ratio that the board is designed for.
    float aspectRatio = 9.f / 16;
    float targetAspectRatio = 9.f / 16;
    /// Half the visible height.
    float orthographicSize = 16;
    float cannonPositionY = -9.5f;
};

/// The size of a ball and the place of every cell, for one screen and one number of columns.
/// Board positions are those inside the balls' container: x = 0 is the middle, and rows go down from y = 0.
class BoardGeometry
{
public:
    BoardGeometry() : BoardGeometry({}, DEFAULT_COLS) {}
    BoardGeometry(const BoardFrame& frame, int cols);

    float AspectRatio() const { return m_Frame.aspectRatio; }
    float OrthographicSize() const { return m_Frame.orthographicSize; }
    float ScreenHeightInUnit() const { return 2 * m_Frame.orthographicSize; }
    float ScreenWidthInUnit() const { return ScreenHeightInUnit() * m_Frame.aspectRatio; }
    float BoardWidth() const { return m_BoardWidth; }
    float BoardHeight() const { return m_BoardWidth / m_Frame.targetAspectRatio; }
    /// The margin on each side of the board on a wide screen, in interface units.
    float FocusOffsetX() const;

    float GetBallRadius() const { return m_BallRadius; }
    /// The width of one ball.
    float GetColumnWidth() const { return 2 * m_BallRadius; }
    float GetRowHeight() const { return m_RowHeight; }
    float GetTopBoardY() const { return BoardHeight() / 2; }

    /// How many of a tall board's rows lie below the top of the screen.
    int RowAppearInScreen() const;
    /// A board of at most this many rows is neither pushed up nor panned over.
    int MinRowAppearInScreen() const;
    /// The world height of the balls' container for a board of that many rows.
    float ContainerHeight(int rows) const;
    /// How high the camera starts over a board of that many rows.
    float OpeningCameraHeight(int rows) const;

    float GetPosXByHexCol(int col) const { return m_BallRadius - m_BoardWidth / 2 + m_BallRadius * float(col); }
    float GetPosYByHexRow(int row) const { return (-float(row) - 0.5f) * m_RowHeight; }
    int GetRowByHexIndex(int index) const { return index / m_Cols; }
    Vec2 GetBallPosByHexRowColumn(int row, int col) const { return {GetPosXByHexCol(col), GetPosYByHexRow(row)}; }
    Vec2 GetBallPosByHexIndex(int index) const { return GetBallPosByHexRowColumn(index / m_Cols, index % m_Cols); }
    Rect GetGroupRectByHexIndex(std::span<const int> cells) const;
    /// One entry a column, for the cannon's colour scan; those of the odd columns are zero.
    std::vector<Vec2> GetBallPostionsAtBottomRow() const;

    // World heights.
    float GetCannonPositionY() const { return m_Frame.cannonPositionY; }
    Vec2 GetCannonPosition() const { return {0, GetCannonPositionY()}; }
    /// Where dropped balls burst.
    float GetGroundPositionY() const;
    float GetBottomBoundingPosY() const;
    /// Low enough to be seen under the status bar, with the camera at rest.
    bool CheckIfBallIsInVisibleZone(Vec2 worldPosition) const;

private:
    static constexpr int DEFAULT_COLS = 21;

    int RowsAboveCannon() const;

    BoardFrame m_Frame;
    int m_Cols;
    float m_BoardWidth;
    float m_BallRadius;
    float m_RowHeight;
};

} // namespace Lumo
