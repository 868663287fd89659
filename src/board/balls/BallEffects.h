#pragma once

/// The effects and templates that only balls ask for.
namespace Lumo::BallEffects
{

/// The usual pop. The board waits for as long as it lasts, so it sets the pace of a turn.
inline constexpr auto DEFAULT_POP_EFFECT = "ball_pop";

inline constexpr auto LEAF_BREAK = "Prefabs/Effects/LeafBreakParticle";
inline constexpr auto GIFT_OPEN = "Prefabs/Effects/GiftOpenParticle";
inline constexpr auto DARK_BURST = "Prefabs/Effects/DarkBurstParticle";
inline constexpr auto DARK_SPIRIT = "Prefabs/Effects/DarkSpirit";

} // namespace Lumo::BallEffects
