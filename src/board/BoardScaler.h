#pragma once

#include "board/rules/BoardGeometry.h"
#include "core/Singleton.h"

namespace Lumo
{

class BoardLogic;

/// The board's geometry for this screen and this level.
class BoardScaler : public Singleton<BoardScaler>, public BoardGeometry
{
public:
    Ref<Object> shootingPlace;
    Ref<Object> ballContainer;
    Ref<BoardLogic> logic;
    float targetAspectRatio = 9.f / 16;

    /// Measures the screen; once a level, before the board is laid out.
    void Initialize(int cols);

    Vec2 GetBallWorldPosByHexIndex(int index) const;

    using BoardGeometry::CheckIfBallIsInVisibleZone;
    /// Near enough to the board's last row to be on screen.
    bool CheckIfBallIsInVisibleZone(int ballIndex) const;
};

} // namespace Lumo
