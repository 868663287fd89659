#pragma once

#include <cstdint>

/// Frame time, in seconds. Game time is real time multiplied by the time scale.
namespace Lumo::Time
{

float Delta();
float RealDelta();
double Now();
double RealNow();
std::uint64_t Frame();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// Much of the game steps once a frame, so the application holds this rate whatever the display does.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Begins a frame; for the frame loop.
void Advance(float realDelta);

} // namespace Lumo::Time
