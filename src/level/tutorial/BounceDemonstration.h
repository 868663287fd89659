#pragma once

#include "core/BaseBehaviour.h"

#include <vector>

namespace Lumo
{

/// A string of lights that runs along the path of a shot, over and over.
class BounceDemonstration : public BaseBehaviour
{
public:
    std::vector<Ref<Object>> lights;

    /// The shot from one point of the world towards another.
    void Show(Vec2 from, Vec2 towards);

    void OnUpdate() override;

private:
    Vec2 PointAt(float distance) const;

    std::vector<Vec2> m_Corners;
    float m_Length = 0;
};

} // namespace Lumo
