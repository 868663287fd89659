#pragma once

#include "cannon/aim/AimPath.h"
#include "core/BaseBehaviour.h"

#include <span>
#include <vector>

namespace Lumo
{
class Sprite;
struct BallStats;
} // namespace Lumo

namespace Lumo::Cannon
{

/// The dots that crawl along one aim path, in the colour of the ball to be fired.
class AimLine final : public BaseBehaviour
{
public:
    /// How much of a path is dotted, and with how many dots.
    struct Extent
    {
        float length;
        int dots;
    };

    /// An ordinary line gives out a little past the first bounce; an unlimited one covers the whole path.
    static Extent Measure(std::span<const AimSection> sections, float spacing, bool unlimited);

    void Initialize();
    void UseBoosterLongAim() { m_Unlimited = true; }

    /// Once a frame, for as long as the aim is held.
    void Draw(std::span<const AimSection> sections, const BallStats& ball);
    void Reset();

private:
    void EnsureDots(int count);

    std::vector<Ref<Sprite>> m_Dots;
    /// How far the dots have crawled since the line appeared.
    float m_CurrentDistance = 0;
    bool m_Unlimited = false;
    bool m_Drawing = false;
};

} // namespace Lumo::Cannon
