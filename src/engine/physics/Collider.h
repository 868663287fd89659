#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Lumo
{

/// A circle or a box that `Physics` queries find while it is live. It moves, turns and scales with its object.
class Collider final : public Component
{
public:
    void SetCircle(float radius, Vec2 offset = {0, 0});
    void SetBox(Vec2 size, Vec2 offset = {0, 0});

    /// A trigger raises `OnTriggerEnter`, once a frame, for each collider that has newly come to overlap it.
    void SetTrigger(bool isTrigger);
    Event<Collider&> OnTriggerEnter;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

private:
    friend class CollisionWorld;

    bool m_IsBox = false;
    Vec2 m_HalfSize{0.5f, 0.5f};
    Vec2 m_Offset{0, 0};
    bool m_IsTrigger = false;
    bool m_IsStale = false;
    int m_Proxy = -1;
    std::vector<Ref<Collider>> m_Touching;
};

} // namespace Lumo
