#pragma once

/// Where levels are, and the timing of the boosters' blasts in seconds.
namespace Lumo::Constants
{

inline constexpr auto LEVEL_DATA_PATH = "Data/Levels/";

inline constexpr int DAMAGED_BALL_AMOUNT_IN_VERTICAL_EXPLODING = 7;
inline constexpr float DURATION_IN_AREA_EXPLODING = 0.1f;
inline constexpr float DURATION_IN_VERTICAL_EXPLODING = 0.35f;
inline constexpr float DURATION_IN_LAST_BALL_VERTICAL_EXPLODING = 0.17f;
inline constexpr float DURATION_BEFORE_HORIZONTAL_EXPLODING = 0.6f;
inline constexpr float DURATION_IN_HORIZONTAL_EXPLODING = 2.5f;
inline constexpr float DURATION_IN_MATCHING_BALLS = 0.1f;

} // namespace Lumo::Constants
