#pragma once

#include "map/terrain/BaseLevelNode.h"
#include "map/terrain/MapSpawner.h"

#include <string>

namespace Lumo
{

class Sprite;

/// A node of a side map.
class DungeonLevelNode : public BaseLevelNode
{
public:
    Ref<Sprite> nodeSpriteRenderer;
    Ref<Sprite> giftboxSpriteRenderer;
    /// The podium under a tournament's node.
    Ref<Sprite> groundSpriteRenderer;
    /// The padlock on a level not yet reached.
    Ref<Sprite> lockSpriteRenderer;

    void EnableSelection() override;
    void DisableSelection() override;
    void OnSelect() override;
    /// An empty name shows none.
    void ConfigureGiftBox(std::string_view sprite);

private:
    void Dress(bool reached);
};

/// The nodes and the avatar of a side map, whose levels and progress are those of the selected mode's event.
class DungeonMapSpawner : public MapSpawner
{
public:
    /// From the smallest gift to the biggest.
    std::vector<std::string> giftboxSprites;

    Routine Initialize();
    Routine MoveAvatar();

private:
    void LoadLevels();
    std::string BackgroundScene() const;
    int LastPlayedLevel() const;
    void ConfigureSingleNode(int levelId, BaseLevelNode& node) override;
};

} // namespace Lumo
