#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"

#include <string_view>
#include <vector>

namespace Lumo
{

/// One stream of an effect's particles; docs/assets.md explains the fields.
struct Emitter
{
    struct Range
    {
        float min = 0;
        float max = 0;

        /// From the generator for looks.
        float Draw() const;
    };
    /// Values spread evenly over a particle's life.
    struct Profile
    {
        std::vector<float> values;

        float At(float progress) const;
    };

    Picture picture;
    int burst = 0;
    float rate = 0;
    float perUnit = 0;
    float delay = 0;
    float radius = 0;
    Vec2 box{0, 0};
    float gravity = 0;
    float drag = 0;
    Range life, speed, angle, size, rotation, spin;
    Profile sizeOverLife, alphaOverLife;
    std::vector<Color> colors;
    bool tinted = false;
    bool additive = false;
    bool align = false;
    bool local = false;
};

/// What all the players of one effect share.
struct Effect
{
    /// One that is missing or broken is logged, and has no emitters.
    static Effect Load(std::string_view name);

    float duration = 0;
    bool loop = false;
    std::vector<Emitter> emitters;
};

} // namespace Lumo
