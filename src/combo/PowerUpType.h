#pragma once

#include "board/rules/BallType.h"

namespace Lumo
{

/// What a full combo character hands to the cannon. The numbers are those of the price documents.
enum class PowerUpType
{
    Bee = 0,
    Parrot = 1,
    Carrot = 2,
    Dog = 3
};

/// The booster ball that a power-up becomes in the cannon.
constexpr BallType BoosterOf(PowerUpType type)
{
    switch (type)
    {
    case PowerUpType::Parrot:
        return BallType::BoosterTripleAim;
    case PowerUpType::Carrot:
        return BallType::BoosterRocket;
    case PowerUpType::Dog:
        return BallType::BoosterLighting;
    default:
        return BallType::BoosterFireball;
    }
}

} // namespace Lumo
