#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

class BoardGeometry;
class Sprite;

/// The country behind a level: land that stays with the cannon, under a sky that goes wherever the camera does.
class Backdrop : public BaseBehaviour
{
public:
    Ref<Sprite> sky;
    Ref<Sprite> land;

    /// Covers the screen, with the meadow's edge just above the cannon.
    void Fit(const BoardGeometry& geometry);
};

} // namespace Lumo
