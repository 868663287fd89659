#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace Lumo
{
class Collider;
class MoreBallsBagController;
class Object;
class Skeleton;
} // namespace Lumo

namespace Lumo::Board
{
class GiraffeAnimation;
class PeacockAnimation;
} // namespace Lumo::Board

namespace Lumo::Cannon
{

class CannonManager;

/// What the rest of the level scene is wired to.
struct CannonParts
{
    CannonManager& manager;
    /// Where the loaded ball sits.
    Object& shootingPlace;
    MoreBallsBagController& bag;
    Board::PeacockAnimation& peacock;
    Board::GiraffeAnimation& giraffe;
};

/// The cannon with its cat, ammunition box, bag, aim lines and booster animals.
CannonParts BuildCannon(Object& parent);

/// An object at the shooting place for things that stand on the ground around it. It shrinks with the board on a
/// narrow screen.
Object& AddGround(Object& parent, std::string name);
/// The height of the ground within such an object.
inline constexpr float GROUND_Y = -3.2f;

Skeleton& AddRig(Object& object, std::string_view rig, int order);
void AddShadow(Object& feet, float width);
/// Lets the cannon's input know a touch on the object by that tag. Aim rays pass through it.
Collider& AddTapArea(Object& object, std::string_view tag, Vec2 size);

void RegisterCannonTemplates();

} // namespace Lumo::Cannon
