#pragma once

#include "engine/scene/Component.h"

namespace Lumo
{

class Skeleton;

/// Plays the opening animation, then goes to the home scene.
class SplashScreen : public Component
{
public:
    Ref<Skeleton> animation;

    void OnStart() override;

private:
    Routine DoInitialize();
};

} // namespace Lumo
