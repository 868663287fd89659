#pragma once

#include "combo/PowerUpType.h"
#include "core/TagManager.h"

#include <array>

namespace Lumo::Combo
{

/// One of the four combo characters: what it eats, and what it gives.
struct ComboKind
{
    PowerUpType powerUp;
    BallColorType color;
    /// Of its tap area, and the name of its object.
    const char* tag;
    /// A picture.
    const char* food;
};

/// Blue feeds nobody.
inline constexpr std::array COMBO_KINDS{
    ComboKind{PowerUpType::Bee, BallColorType::Orange, TagManager::BEAR_POWERUP, "combo/food/honey"},
    ComboKind{PowerUpType::Parrot, BallColorType::Violet, TagManager::WOODPEAKER_POWERUP, "combo/food/berries"},
    ComboKind{PowerUpType::Carrot, BallColorType::Red, TagManager::RABBIT_POWERUP, "combo/food/strawberry"},
    ComboKind{PowerUpType::Dog, BallColorType::Green, TagManager::FROG_POWERUP, "combo/food/fly"}};

constexpr const ComboKind& KindOf(PowerUpType type)
{
    return COMBO_KINDS[int(type)];
}

/// None for a colour that feeds nobody.
constexpr const ComboKind* KindFedBy(int color)
{
    for (const ComboKind& kind : COMBO_KINDS)
        if (int(kind.color) == color)
            return &kind;
    return nullptr;
}

} // namespace Lumo::Combo
