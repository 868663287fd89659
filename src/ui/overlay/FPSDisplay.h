#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Lumo
{

/// Measures the frame rate, smoothed over about ten frames. It draws nothing.
class FPSDisplay : public BaseBehaviour
{
public:
    float FPS() const { return m_DeltaTime > 0 ? 1 / m_DeltaTime : 0; }

    void OnUpdate() override { m_DeltaTime = Lerp(m_DeltaTime, Time::RealDelta(), SMOOTHING); }

private:
    static constexpr float SMOOTHING = 0.1f;

    float m_DeltaTime = 0;
};

} // namespace Lumo
