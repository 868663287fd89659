/*
 * Ties a collider to its cell and ball, and sizes its shape, which must be set before these calls.
 */
#include "board/BaseCollider.h"

#include "board/BoardSpawner.h"
#include "board/balls/BaseBallView.h"
#include "engine/physics/Collider.h"

namespace Lumo
{

// Enables the shape as well, so a collider that was disabled earlier can be hit again.
void BaseCollider::Configure(BaseBallView* parent, int ballIndex)
{
    m_ParentBallView = parent;
    m_BallIndex = ballIndex;
    Enable();
}

void BaseCollider::Enable()
{
    shape->SetEnabled(true);
}

void BaseCollider::Disable()
{
    shape->SetEnabled(false);
}

void BaseCollider::Despawn()
{
    BoardSpawner::Instance().Despawn(Owner());
}

void BallCollider::ConfigureScale(float scale)
{
    // The scale is a width and the circle takes a radius: 1.2 gives 0.6.
    shape->SetCircle(scale / 2);
}

void RectBlockCollider::ConfigureScale(float scale)
{
    shape->SetBox({scale, scale});
}

} // namespace Lumo
