#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"

namespace Lumo
{
class Skeleton;
}

namespace Lumo::Board
{

/// The peacock that stands by the cannon while a rainbow ball is loaded.
class PeacockAnimation final : public BaseBehaviour
{
public:
    Ref<Skeleton> skeleton;

    /// Takes its present place as home, and hides off to the right.
    void Configure();
    void Appear();
    void Disappear();

private:
    Vec2 m_OriginalPosition{0, 0};
    Vec2 m_DisappearPosition{0, 0};
    bool m_IsShown = false;
};

} // namespace Lumo::Board
