/*
 * Feeds the current screen, camera and cannon position into the shared board geometry, and answers
 * position and visibility queries that also need the container or the row count.
 */
#include "board/BoardScaler.h"

#include "board/BoardLogic.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"

namespace Lumo
{

void BoardScaler::Initialize(int cols)
{
    const BoardFrame frame{.aspectRatio = Display::Aspect(),
                           .targetAspectRatio = targetAspectRatio,
                           .orthographicSize =
                               Camera::Main() ? Camera::Main()->HalfHeight() : Camera::DEFAULT_HALF_HEIGHT,
                           .cannonPositionY = shootingPlace->Position().y};
    // Assigns the base part alone, so the references held by this object survive a new
    // measurement.
    BoardGeometry::operator=({frame, cols});
}

Vec2 BoardScaler::GetBallWorldPosByHexIndex(int index) const
{
    return ballContainer->ToWorld().Point(GetBallPosByHexIndex(index));
}

bool BoardScaler::CheckIfBallIsInVisibleZone(int ballIndex) const
{
    return logic->Rows() - GetRowByHexIndex(ballIndex) <= MinRowAppearInScreen();
}

} // namespace Lumo
