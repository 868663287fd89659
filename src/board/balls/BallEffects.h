#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string_view>

/// The short effects that balls leave behind, and the templates of the board that only balls ask for.
namespace Lumo::BallEffects
{

/// The usual pop. The board waits for as long as it lasts, so it sets the pace of a turn.
inline constexpr auto DEFAULT_POP_EFFECT = "ball_pop";

inline constexpr auto LEAF_BREAK = "Prefabs/Effects/LeafBreakParticle";
inline constexpr auto GIFT_OPEN = "Prefabs/Effects/GiftOpenParticle";
inline constexpr auto DARK_BURST = "Prefabs/Effects/DarkBurstParticle";
inline constexpr auto DARK_SPIRIT = "Prefabs/Effects/DarkSpirit";

/// Plays that template's effect at a world position. It goes back to the pool when it is over.
void Play(std::string_view path, Vec2 position, Color tint = WHITE);

} // namespace Lumo::BallEffects
