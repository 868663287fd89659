/*
 * Holds a collider's settings and marks it stale in CollisionWorld when its shape or transform
 * changes; no shape is built here.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CollisionWorld.h"

namespace Lumo
{

void Collider::SetCircle(float radius, Vec2 offset)
{
    // SetBox sets m_IsBox, so it is cleared afterwards; a radius of 2 gives half sizes of 2.
    SetBox({2 * radius, 2 * radius}, offset);
    m_IsBox = false;
}

void Collider::SetBox(Vec2 size, Vec2 offset)
{
    m_IsBox = true;
    m_HalfSize = size * 0.5f;
    m_Offset = offset;
    CollisionWorld::Instance().MarkStale(*this);
}

void Collider::SetTrigger(bool isTrigger)
{
    m_IsTrigger = isTrigger;
    // Turning it off needs no call, as RaiseTriggerContacts drops it from the list.
    if (isTrigger)
        CollisionWorld::Instance().WatchTrigger(*this);
}

void Collider::OnEnable()
{
    WatchTransform();
    CollisionWorld::Instance().MarkStale(*this);
}

void Collider::OnDisable()
{
    CollisionWorld::Instance().Remove(*this);
}

void Collider::OnTransformChanged()
{
    CollisionWorld::Instance().MarkStale(*this);
}

} // namespace Lumo
