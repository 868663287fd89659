#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace Lumo
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended
};

/// The one finger. Positions are screen pixels from the bottom left.
struct Touch
{
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;
};

enum class Key
{
    Back,
    Submit,
    Erase,
    Up,
    Down,
    Left,
    Right
};

namespace Input
{

/// This frame's touch. There is one phase a frame: a click inside one frame begins in one and ends in the next.
const std::optional<Touch>& CurrentTouch();
bool WasPressed(Key key);
/// The UTF-8 text typed since the last frame.
const std::string& TypedText();

// What the window or the driver reports.
void FingerDown(Vec2 position);
void FingerMove(Vec2 position);
void FingerUp();
void Press(Key key);
void Type(std::string_view text);

/// Turns the reports into this frame's state; for the frame loop.
void BeginFrame();
/// Lets go of everything without a report, as a new process starts: for a program that plays again, as tests do.
void Reset();

} // namespace Input
} // namespace Lumo
