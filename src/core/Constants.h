#pragma once

/// Where levels are and how their files are named, two counts of the board, and the timing of the boosters' blasts
/// in seconds.
namespace Lumo::Constants
{

inline constexpr auto LEVEL_DATA_PATH = "Data/Levels/";
inline constexpr auto LEVEL_PRE_FILE_NAME = "level_";
inline constexpr int DROP_GROUND_ROW_POS_IN_MAP = 15;
inline constexpr int FINAL_TREE_COMBO_COUNT = 6;

inline constexpr int DAMAGED_BALL_AMOUNT_IN_VERTICAL_EXPLODING = 7;
inline constexpr float DURATION_IN_AREA_EXPLODING = 0.1f;
inline constexpr float DURATION_IN_VERTICAL_EXPLODING = 0.35f;
inline constexpr float DURATION_IN_LAST_BALL_VERTICAL_EXPLODING = 0.17f;
inline constexpr float DURATION_BEFORE_HORIZONTAL_EXPLODING = 0.6f;
inline constexpr float DURATION_IN_HORIZONTAL_EXPLODING = 2.5f;
inline constexpr float DURATION_IN_MATCHING_BALLS = 0.1f;

} // namespace Lumo::Constants
