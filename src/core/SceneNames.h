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

} // namespace Lumo::SceneNames
