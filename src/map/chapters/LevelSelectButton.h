#pragma once

#include "map/terrain/BaseLevelNode.h"

#include <array>

namespace Lumo
{

class Skeleton;
class Sprite;

/// The present that waits on a level with a reward. It is only to be looked at.
class GiftBoxButton : public BaseBehaviour
{
public:
    enum class AnimationState
    {
        IDLE,
        ANIMATING,
        ANIMATED
    };

    Ref<Skeleton> characterAnimation;

    int LevelId() const { return m_LevelId; }
    bool IsUsed() const { return m_LevelId != 0; }
    AnimationState State() const { return m_AnimationState; }

    void Configure(int level);
    void BackToQueue();
    void AnimateFalling() { StartRoutine(DoAnimateFalling()); }

private:
    Routine DoAnimateFalling();

    int m_LevelId = 0;
    AnimationState m_AnimationState = AnimationState::IDLE;
};

/// A node of the chapter map.
class LevelSelectButton : public BaseLevelNode
{
public:
    static constexpr auto TEMPLATE = "Prefabs/Map/LevelSelectButton";
    /// Where a gift box rests, from the node's middle.
    static inline const Vec2 GIFT_BOX_PLACE{0, -0.3f};

    Ref<Sprite> nodeRenderer;
    Ref<Sprite> lockedBoxRenderer;
    Ref<Object> starContainer;
    std::array<Ref<Sprite>, 3> starRenderers;

    void EnableSelection() override;
    void DisableSelection() override;
    void HighlightNode() override;
    void OnSelect() override;
    void ConfigureStars(int starCount);

    GiftBoxButton* GiftBox() const { return m_GiftBox; }
    void AddGiftBox(GiftBoxButton& box);
    void RemoveGiftBox();

private:
    Ref<GiftBoxButton> m_GiftBox;
};

} // namespace Lumo
