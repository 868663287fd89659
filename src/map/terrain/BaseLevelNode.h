#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"

namespace Lumo
{

class Collider;
class WorldText;

/// A level's place on a map. Nodes are few, and are given other levels as the camera moves.
class BaseLevelNode : public BaseBehaviour
{
public:
    /// The layer of a node's object, and its tag.
    static constexpr auto LAYER = "LevelSelectBtn";

    Ref<WorldText> indexText;
    Ref<Collider> collider;

    int LevelId() const { return m_LevelId; }
    void ConfigureId(int id);
    void ConfigureHardMode(bool isHard) { m_IsHardLevel = isHard; }
    virtual void HighlightNode() {}
    virtual void EnableSelection();
    virtual void DisableSelection();
    virtual void OnSelect() = 0;
    /// Stretches, squashes and settles, to draw the eye.
    void JumpAndScale();
    /// Of the pictures that it shows.
    Rect Bounds() const;

protected:
    bool m_IsHardLevel = false;

private:
    int m_LevelId = 0;
};

/// Chooses the node that the finger comes down on and leaves again without dragging.
class ButtonClickChecker : public BaseBehaviour
{
public:
    void OnUpdate() override;

private:
    static constexpr int NONE = 0;

    int m_SelectedId = NONE;
    Vec2 m_PressedAt;
};

} // namespace Lumo
