#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Lumo
{

/// Base of the game's scene scripts. What a script owns goes with it, and its subscriptions, routines and tweens end
/// by themselves, so `OnDestroy` is only for what reaches further than that.
class BaseBehaviour : public Component
{
};

} // namespace Lumo
