#pragma once

#include "engine/core/Math.h"

#include <string_view>

// What the chapter map and the side maps are built from alike.
namespace Lumo
{

class BaseLevelNode;
class DraggableMap;
class MapSpawner;
class Object;
namespace Map
{
class MapSectionController;
}

/// Sorting orders on a map.
namespace MapOrder
{
inline constexpr int GROUND = 0;
inline constexpr int DECOR = 1;
inline constexpr int UNDER_NODES = 2;
inline constexpr int NODES = 3;
inline constexpr int NODE_ORNAMENTS = 4;
inline constexpr int NUMBERS = 6;
inline constexpr int GIFTS = 7;
inline constexpr int AVATAR = 8;
} // namespace MapOrder

/// The sections that "Data/Map/<name>" describes.
Map::MapSectionController& BuildSections(Object& scene, std::string_view name);
/// The main camera, which can be dragged.
DraggableMap& BuildMapCamera(Object& scene);
/// Gives a spawner on the camera's object its node container, its avatar and its taps. `scale` is that of a node.
void EquipSpawner(Object& scene, MapSpawner& spawner, float scale);
/// Gives a node its number and its collider.
void EquipNode(BaseLevelNode& node, float scale);
/// The wooden bar along the top of a map's canvas, which the purse and the map's buttons sit on and the map scrolls
/// under.
Object& BuildTopBar(Object& canvas);

} // namespace Lumo
