#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

/// The surface that the game is shown on.
namespace Lumo::Display
{

/// In pixels; 540 by 960 until the window says otherwise.
Vec2 Size();
/// Width over height.
float Aspect();

void SetSize(Vec2 pixels);
Event<>& OnResized();
/// Lays something out now, and again after every resize for as long as `owner` lives.
void Follow(const Tracked& owner, const std::function<void()>& layout);

} // namespace Lumo::Display
