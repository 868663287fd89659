/*
 * Places falling balls just above the background, the cannon and its boxes from 10 to 30, and the
 * board's balls from 40 up, so the board covers the cannon where they overlap.
 */
#pragma once

/// Sorting orders on the board and around the cannon; higher is drawn on top.
namespace Lumo::LayerOrderContants
{

inline constexpr int BACKGROUND = 0;
inline constexpr int DROP_BALLS = 1;
// These three share 10, so the number alone doesn't decide which of them is on top.
inline constexpr int TRAIL_BALL_EFFECT = 10;
inline constexpr int UNDERLAYER_CANNON = 10;
inline constexpr int UNDERLAYER_BOX = 10;
inline constexpr int AIM_LINE = 15;
inline constexpr int BALL_IN_QUEUE = 15;
inline constexpr int BALL_IN_CANON = 15;
inline constexpr int TOPLAYER_CANNON = 20;
// Between the top layers of the cannon, 20, and of the box, 24: the ball covers the one and is
// covered by the other.
inline constexpr int BALL_IN_EXTEND_BOX = 22;
inline constexpr int TOPLAYER_BOX = 24;
inline constexpr int BALL_AMOUNT_BACKGROUND = 25;
inline constexpr int SWITCH_BALL_BUTTON = 30;
inline constexpr int COLOR_BALL_IN_BOARD = 40;
inline constexpr int OBSTACLE_BALL_IN_BOARD = 50;
inline constexpr int BOOSTER_BALL_IN_BOARD = 60;
inline constexpr int QUEST_BALL_IN_BOARD = 70;
inline constexpr int SHIELD_BALL_IN_BOARD = 75;
inline constexpr int ANIMATION_BALL_IN_BOARD = 80;
inline constexpr int CLOUD_BALL_IN_BOARD = 83;
inline constexpr int SMOKE_BALL_IN_BOARD = 85;
inline constexpr int RESCUE_CHARACTER_IN_GROUND = 90;

} // namespace Lumo::LayerOrderContants
