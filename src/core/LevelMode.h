#pragma once

namespace Lumo
{

/// Chooses the level files, the map, and the events that a result advances. The numbers are stored.
enum class LevelMode
{
    NORMAL = 0,
    DAILY_QUEST = 1,
    TREASURE_HUNT = 2,
    CLIMB_TREE = 3,
    TOURNAMENT = 4
};

} // namespace Lumo
