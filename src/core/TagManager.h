/*
 * Gives the tags one shared spelling. They are pointers to constant text, so compare them as
 * strings, not with ==.
 */
#pragma once

/// The tags by which scene objects are found and told apart.
namespace Lumo::TagManager
{

inline constexpr auto BALL = "Ball";
inline constexpr auto BALL_COLLIDER = "Ball Collider";
inline constexpr auto BLOCK_COLLIDER = "Block Collider";
inline constexpr auto TUTORIAL_COLLIDER = "Tutorial Collider";
inline constexpr auto RELOAD_BALL = "Reload Ball";
inline constexpr auto BUY_10_MOVE = "Buy 10 Move";
inline constexpr auto WALL = "Wall";
inline constexpr auto GROUND = "Ground";
inline constexpr auto REWARD_OBJECT = "Reward Object";
inline constexpr auto POPUP_CANVAS = "Popup Canvas";
inline constexpr auto MAIN_CANVAS = "Main Canvas";
// The tags of the four animals are the bare names, without the "POWERUP" of their constants.
inline constexpr auto BEAR_POWERUP = "Bear";
inline constexpr auto RABBIT_POWERUP = "Rabbit";
inline constexpr auto WOODPEAKER_POWERUP = "Woodpeaker";
inline constexpr auto FROG_POWERUP = "Frog";
// One word, unlike "Reward Object" and the other tags with spaces.
inline constexpr auto POWERUP_ICON = "PowerUpIcon";

} // namespace Lumo::TagManager
