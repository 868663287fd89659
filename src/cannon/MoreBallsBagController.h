#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

class Collider;
class Skeleton;

/// The bag of extra balls that turns up when shots run low. A tap on it opens the more-moves offer.
class MoreBallsBagController final : public BaseBehaviour
{
public:
    enum class BagState
    {
        IDLE,
        DISAPPEAR
    };

    Ref<Skeleton> bagAnimation;
    Ref<Collider> bagCollider;

    BagState State() const { return m_State; }

    void Configure();
    void AnimateAppear();
    void AnimateDisappear();

private:
    void SetState(BagState state);

    BagState m_State = BagState::DISAPPEAR;
};

} // namespace Lumo
