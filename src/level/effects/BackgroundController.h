#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

class Sprite;

/// Sets each level in a country picked at random.
class BackgroundController : public BaseBehaviour
{
public:
    Ref<Sprite> sky;
    Ref<Sprite> land;

    void OnStart() override;
};

} // namespace Lumo
