#pragma once

#include "board/balls/BaseBallView.h"

namespace Lumo
{

class Particles;

/// Two cells long; shots bounce off it. Its subtype is the way it lies: rising, falling or level.
class DrumBallView final : public BaseBallView
{
public:
    Ref<Particles> hitEffect;

    void OnBallHitted() override;
    void Rebound();

private:
    void ConfigureTexture() override;
};

} // namespace Lumo
