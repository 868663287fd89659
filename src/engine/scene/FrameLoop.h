#pragma once

#include "engine/core/Event.h"

/// One frame of everything but drawing. The application, the driver and the tests all run the game through this.
///
/// A frame goes: time and input; callbacks for the main thread; scene loads; start hooks; `OnInput`; updates; routines;
/// tweens; trigger contacts; late updates; end-of-frame routines; destruction; `OnFrameEnded`.
namespace Lumo::FrameLoop
{

void Step(float realDelta);

/// For the interface, which sees a touch before any update does.
Event<>& OnInput();
/// For layout, and for saving all that the frame changed in one go.
Event<>& OnFrameEnded();

bool HasFocus();
/// When the focus changes, calls `OnFocus` on every live component, then raises `OnFocusChanged`.
void SetFocus(bool hasFocus);
Event<bool>& OnFocusChanged();

/// Destroys every object and waits for the workers. Call it before leaving `main`.
void Shutdown();

} // namespace Lumo::FrameLoop
