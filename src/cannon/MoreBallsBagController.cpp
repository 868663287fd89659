/*
 * Shows and hides the bag, keeping its collider on only in the IDLE state, so the bag stops taking
 * taps as soon as it starts to disappear.
 */
#include "cannon/MoreBallsBagController.h"

#include "engine/physics/Collider.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{

void MoreBallsBagController::Configure()
{
    SetState(BagState::DISAPPEAR);
    bagAnimation->SetEnabled(false);
}

void MoreBallsBagController::AnimateAppear()
{
    SetState(BagState::IDLE);
    bagAnimation->SetEnabled(true);
    bagAnimation->Play("appear");
    bagAnimation->Queue("idle", Playback::Loop);
}

void MoreBallsBagController::AnimateDisappear()
{
    SetState(BagState::DISAPPEAR);
    After(bagAnimation->Play("disappear"), [this] { bagAnimation->SetEnabled(false); });
}

void MoreBallsBagController::SetState(BagState state)
{
    // Cancels a hide still pending from AnimateDisappear, which would otherwise switch off a bag
    // that has just come back.
    StopAllRoutines();
    m_State = state;
    bagCollider->SetEnabled(state == BagState::IDLE);
}

} // namespace Lumo
