#pragma once

#include "map/terrain/MapSpawner.h"

#include <limits>
#include <optional>
#include <utility>
#include <vector>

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
    /// The columns of plates at the screen's sides, which the map scrolls under. No gift box stands where a plate of
    /// theirs can come, even one not on show yet.
    std::vector<Ref<UiRect>> sidePlates;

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
    void PlaceGiftBox(LevelSelectButton& node);
    /// Beside the node's number, out of the way of the road and of the side plates, and of the avatar on its node.
    Rect GiftSpot(int level) const;
    /// Of the avatar's cat: beside the node's number, clear of the side plates, and out of the way of the road and of
    /// the node's gift box.
    Vec2 CatFeet(int level) const;
    /// The part of the map, in the nodes' space, that no side plate covers on this screen, at any height.
    Rect ClearOfSidePlates() const;
    /// The level played last, unless that was none or on another map.
    std::optional<int> LastPlayedChapter() const;
    /// The node that the avatar stands by.
    int AvatarLevel() const;
    /// A place beside a node, from the node's middle.
    struct Spot
    {
        Rect rect;
        /// From the nodes before and after it on the road; below 0 where it covers more of one than it may.
        float room = std::numeric_limits<float>::infinity();
        /// How far it reaches out of the part of the map that it is to keep to.
        float out = 0;
    };
    /// Places for something of that size, clear of the node's number, and never below it, on its stars.
    std::vector<Spot> SpotsBeside(int level, Vec2 size, std::optional<Rect> clear = {}) const;
    /// Of those, the one that reaches least out of `clear`, and then the one with the most room.
    Rect SpotBeside(int level, Vec2 size, std::optional<Rect> clear = {}) const;
    /// On the avatar's node, for the cat and the gift box clear of the side plates first, and for both of them room
    /// from each other and from the nodes around.
    std::pair<Rect, Rect> CatAndGiftBeside(int level) const;

    std::vector<Ref<GiftBoxButton>> m_GiftBoxList;
    bool m_TutorialMode = false;
};

} // namespace Lumo
