#pragma once

#include "map/terrain/MapSpawner.h"

#include <optional>

namespace Lumo
{

class GiftBoxButton;
class LevelSelectButton;

/// The nodes of the chapter map, the gift boxes on its reward levels and the avatar that walks it.
class LevelSelectButtonSpawner : public MapSpawner
{
public:
    Template giftButtonPrefab;
    /// The ring under the avatar.
    Ref<Object> circle;
    /// Where the road ends, a step past the last level.
    Ref<Object> roadEnd;

    /// The first reward's tour has been seen, or the player is past needing it.
    static bool IsUnlockLevelTutorialDone();

    Routine DoInitialize();
    Routine DoMoveAvatar();
    /// The camera climbs past the first reward levels, their boxes drop, and it comes back.
    Routine ShowUnlockLevelTutorial();

private:
    void PlaceRoadEnd();
    void UpdateNodes() override;
    void ConfigureSingleNode(int levelId, BaseLevelNode& node) override;
    void UpdateGiftBox(LevelSelectButton& node);
    /// The level played last, unless that was none or on another map.
    std::optional<int> LastPlayedChapter() const;
    /// The node that the avatar stands by.
    int AvatarLevel() const;
    /// Where to put something of that size beside a node, from the node's middle: clear of its number, and of the
    /// places around it the one farthest from the nodes before and after it on the road, and from `taken`. Never
    /// below the node, on its stars.
    Rect SpotBeside(int level, Vec2 size, std::optional<Rect> taken = {}) const;

    std::vector<Ref<GiftBoxButton>> m_GiftBoxList;
    bool m_TutorialMode = false;
};

} // namespace Lumo
