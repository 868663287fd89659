#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

class BaseBallView;
class Collider;

/// The shape that aim rays hit in one cell. It knows its cell, and the ball that covers it.
class BaseCollider : public BaseBehaviour
{
public:
    Ref<Collider> shape;

    /// A piece of the roof has no ball, and its column, negated, for a cell.
    void Configure(BaseBallView* parent, int ballIndex);
    /// Makes the shape that wide.
    virtual void ConfigureScale(float scale) = 0;

    int BallIndex() const { return m_BallIndex; }
    BaseBallView* RootBallView() const { return m_ParentBallView.Get(); }

    void Enable();
    void Disable();
    void Despawn();

private:
    int m_BallIndex = 0;
    Ref<BaseBallView> m_ParentBallView;
};

/// A circle, on which a shot ends.
class BallCollider final : public BaseCollider
{
public:
    /// Its width in balls. The aim is a ray of the shot's centre, so this decides how narrow a gap a shot can pass.
    static constexpr float WIDTH = 1.2f;

    void ConfigureScale(float scale) override;
};

/// A box, off which a shot bounces.
class RectBlockCollider final : public BaseCollider
{
public:
    void ConfigureScale(float scale) override;
};

} // namespace Lumo
