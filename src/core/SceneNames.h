/*
 * Gives the scene names one shared spelling, as pointers to constant text. Comparing two of them
 * with == compares addresses, so compare them as strings.
 */
#pragma once

namespace Lumo::SceneNames
{

inline constexpr auto SPLASH = "Splash";
inline constexpr auto HOME = "Home";
inline constexpr auto MAP = "Map";
inline constexpr auto GAME_PLAY = "GamePlay";
inline constexpr auto DUNGEON = "Dungeon";
inline constexpr auto GLOBAL = "Global";
inline constexpr auto STORY = "Story";
inline constexpr auto GAME_COMPLETE = "GameComplete";
inline constexpr auto ALREADY_RUNNING = "AlreadyRunning";

// The grounds of the side maps, loaded under "Dungeon".
inline constexpr auto MAP_TREASURE_HUNT = "Map_Dungeon_Treasure_Hunt";
inline constexpr auto MAP_CLIMB_TREE = "Map_Dungeon_Climb_Tree";
inline constexpr auto MAP_TOURNAMENT_10 = "Map_Dungeon_Tournament_10";
inline constexpr auto MAP_TOURNAMENT_6 = "Map_Dungeon_Tournament_6";
inline constexpr auto MAP_TOURNAMENT_5 = "Map_Dungeon_Tournament_5";
// Unlike the side map names above, this one has no "Dungeon" part.
inline constexpr auto MAP_NORMAL = "Map_Normal";

} // namespace Lumo::SceneNames
