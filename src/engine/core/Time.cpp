/*
 * Advance moves a real and a scaled clock forward together, and the getters return what it last
 * stored, so times and deltas hold still within a frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Lumo::Time
{
namespace
{

float s_Delta = 0;
float s_RealDelta = 0;
double s_Now = 0;
double s_RealNow = 0;
std::uint64_t s_Frame = 0;
float s_Scale = 1;
int s_TargetFrameRate = 60;

} // namespace

float Delta()
{
    return s_Delta;
}
float RealDelta()
{
    return s_RealDelta;
}
double Now()
{
    return s_Now;
}
double RealNow()
{
    return s_RealNow;
}
std::uint64_t Frame()
{
    return s_Frame;
}
float Scale()
{
    return s_Scale;
}
void SetScale(float scale)
{
    // A negative scale would make game time run backwards.
    s_Scale = std::max(scale, 0.f);
}
int TargetFrameRate()
{
    return s_TargetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond)
{
    s_TargetFrameRate = std::max(framesPerSecond, 1);
}

void Advance(float realDelta)
{
    ++s_Frame;
    s_RealDelta = realDelta;
    // At a scale of 0.5, a real step of 0.016 gives 0.008; at 0, Now stands still while RealNow
    // and Frame go on.
    s_Delta = realDelta * s_Scale;
    s_RealNow += s_RealDelta;
    s_Now += s_Delta;
}

} // namespace Lumo::Time
