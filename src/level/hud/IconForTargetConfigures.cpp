/*
 * Picks a target's picture: the babies icon for QuestAnyType, otherwise the ball's own icon, or
 * its texture if that icon is empty.
 */
#include "level/hud/IconForTargetConfigures.h"

#include "board/rules/BallsConfigure.h"

namespace Lumo
{

Picture IconForTargetConfigures::GetIconByTargetType(BallType targetType)
{
    if (targetType == BallType::QuestAnyType)
        return "icons/babies";
    const auto ball = BallsConfigure::Shipped().GetBallByType(targetType);
    if (!ball)
        return {};
    return ball->icon.empty() ? ball->texture : ball->icon;
}

} // namespace Lumo
