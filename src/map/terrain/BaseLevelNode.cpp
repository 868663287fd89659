/*
 * Gives a map's node its level, its bounds and its jump, and turns touches into selections. The
 * click checker looks each frame for the node under the finger, remembers the level pressed, and
 * calls OnSelect on the node when the touch ends on that same level.
 */
#include "map/terrain/BaseLevelNode.h"

#include "core/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiInput.h"
#include "map/ScenePopups.h"

namespace Lumo
{

Rect BaseLevelNode::Bounds() const
{
    // Starts as an empty rectangle at the node's position, so a node without pictures still gives
    // its place.
    Rect bounds = Rect::FromCenter(Owner().Position(), {0, 0});
    for (const Sprite* sprite : Owner().GetAllInChildren<Sprite>(Search::ActiveOnly))
        if (sprite->GetPicture())
            bounds = bounds.Union(sprite->WorldBounds());
    return bounds;
}

void BaseLevelNode::ConfigureId(int id)
{
    // Nodes are reused, and a jump begun for the old level would go on moving this one to heights
    // worked out at the old place.
    Tweens::Kill(Owner());
    m_LevelId = id;
    indexText->SetText(std::to_string(id));
    Owner().SetName("Level " + std::to_string(id));
}

void BaseLevelNode::EnableSelection()
{
    collider->SetEnabled(true);
}
void BaseLevelNode::DisableSelection()
{
    collider->SetEnabled(false);
}

void BaseLevelNode::JumpAndScale()
{
    struct Pose
    {
        Vec2 scale;
        float rise;
        float seconds;
    };
    const Pose poses[] = {
        {{0.8f, 1.1f}, 0.1f, 0.5f}, {{1.1f, 0.7f}, -0.1f, 0.4f}, {{1.2f, 1.2f}, 0, 0.25f}, {{1, 1}, 0, 0.15f}};

    Object& node = Owner();
    // Each target is worked out now from the present scale and height, not from the pose before
    // it, so the last pose brings the node back to where it was after 1.3 seconds.
    const Sequence jump(node);
    for (const auto& [scale, rise, seconds] : poses)
        jump.Append(Tweens::Scale(node, node.LocalScale() * scale, seconds).SetEase(Ease::InOutSine))
            .Join(Tweens::MoveY(node, node.Position().y + rise, seconds).SetEase(Ease::InOutSine));
}

void ButtonClickChecker::OnUpdate()
{
    /// Of the screen's height. The node moves with a drag, so staying on it proves nothing.
    constexpr float MAX_TAP_TRAVEL = 0.02f;

    const auto& touch = Input::CurrentTouch();
    if (!touch)
        return;
    const Collider* hit = Physics::AtPoint(Camera::ScreenToWorld(touch->position), {BaseLevelNode::LAYER});
    BaseLevelNode* node = hit && !UiInput::IsTouchOverInterface() ? hit->Owner().Get<BaseLevelNode>() : nullptr;

    // A touch that strays more than 2% of the screen's height, 40 on a screen 2000 high, loses its
    // selection until the next touch begins, even if it comes back.
    if (touch->phase == TouchPhase::Began)
    {
        m_SelectedId = node ? node->LevelId() : NONE;
        m_PressedAt = touch->position;
    }
    else if (Distance(touch->position, m_PressedAt) > MAX_TAP_TRAVEL * Display::Size().y)
        m_SelectedId = NONE;
    else if (touch->phase == TouchPhase::Ended && node && node->LevelId() == m_SelectedId && IsFreeOfPopups())
    {
        SoundManager::Instance().PlayButtonPressed();
        node->OnSelect();
    }
}

} // namespace Lumo
