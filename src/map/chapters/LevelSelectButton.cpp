/*
 * Draws a chapter map node in its locked, open and next states, and manages the gift box that may
 * rest on it. A box is lent to a node by AddGiftBox and handed back by RemoveGiftBox, and its
 * level number doubles as the mark that it is in use.
 */
#include "map/chapters/LevelSelectButton.h"

#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "map/ScenePopups.h"

namespace Lumo
{

void GiftBoxButton::Configure(int level)
{
    m_LevelId = level;
    m_AnimationState = AnimationState::IDLE;
    characterAnimation->Loop("idle");
}

void GiftBoxButton::BackToQueue()
{
    // Zero makes IsUsed false, which marks the box as free.
    m_LevelId = 0;
    Tweens::Kill(Owner());
    Owner().SetActive(false);
}

Routine GiftBoxButton::DoAnimateFalling()
{
    constexpr float FALL_SECONDS = 0.5f;
    constexpr float START_SCALE = 3;
    const Vec2 startOffset{0, 5};

    m_AnimationState = AnimationState::ANIMATING;
    Object& box = Owner();
    // The tweens take the resting scale and place as their goals, so they are created before the
    // box is moved to its start. A box resting at (0, -0.3) with scale 1 starts at (0, 4.7) with
    // scale 3.
    Tweens::Scale(box, box.LocalScale(), FALL_SECONDS);
    Tweens::LocalMove(box, box.LocalPosition(), FALL_SECONDS).SetEase(Ease::InQuad);
    box.SetLocalScale(box.LocalScale() * START_SCALE);
    box.SetLocalPosition(box.LocalPosition() + startOffset);
    characterAnimation->Loop("falling");
    co_await Seconds(FALL_SECONDS);

    co_await Seconds(characterAnimation->Play("land"));
    m_AnimationState = AnimationState::ANIMATED;
    characterAnimation->Loop("idle");
}

void LevelSelectButton::EnableSelection()
{
    BaseLevelNode::EnableSelection();
    nodeRenderer->SetPicture(m_IsHardLevel ? "map/node/hard" : "map/node/normal");
    lockedBoxRenderer->SetEnabled(false);
    starContainer->SetActive(true);
}

void LevelSelectButton::DisableSelection()
{
    BaseLevelNode::DisableSelection();
    nodeRenderer->SetPicture("map/node/locked");
    lockedBoxRenderer->SetPicture(m_IsHardLevel ? "map/node/lock_hard" : "map/node/lock");
    lockedBoxRenderer->SetEnabled(true);
    starContainer->SetActive(false);
}

void LevelSelectButton::HighlightNode()
{
    nodeRenderer->SetPicture("map/node/next");
}

void LevelSelectButton::OnSelect()
{
    OpenLevelSelect(LevelId(), LevelMode::NORMAL);
}

void LevelSelectButton::ConfigureStars(int starCount)
{
    // With a count of 2 the third star is empty; a count above 3 just fills them all.
    for (int i = 0; i < std::ssize(starRenderers); ++i)
        starRenderers[i]->SetPicture(i < starCount ? "map/node/star" : "map/node/star_empty");
}

void LevelSelectButton::AddGiftBox(GiftBoxButton& box)
{
    m_GiftBox = box;
    // The parent is set first, as the place and scale that follow are relative to it.
    box.Owner().SetParent(&Owner());
    box.Owner().SetLocalPosition(GIFT_BOX_PLACE);
    box.Owner().SetLocalScale(1);
    box.Configure(LevelId());
    lockedBoxRenderer->SetEnabled(false);
}

void LevelSelectButton::RemoveGiftBox()
{
    if (GiftBoxButton* box = std::exchange(m_GiftBox, nullptr))
        box->BackToQueue();
}

} // namespace Lumo
