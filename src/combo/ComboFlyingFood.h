#pragma once

#include "core/BaseBehaviour.h"
#include "engine/render/Picture.h"

namespace Lumo
{
class Sprite;
}

namespace Lumo::Combo
{

/// A morsel that floats up from a popped ball, then swoops to the character who eats it.
class ComboFlyingFood final : public BaseBehaviour
{
public:
    Ref<Sprite> iconRenderer;

    /// It returns itself to the pool on arrival.
    void FlyTo(Picture food, Vec2 mouth);
};

} // namespace Lumo::Combo
