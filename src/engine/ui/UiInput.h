#pragma once

#include "engine/core/Math.h"

namespace Lumo
{

class Object;
class Selectable;

/// A component that takes over a touch once it has moved. Points are in the world.
class IDragHandler
{
public:
    virtual void OnDragBegin(Vec2 point) = 0;
    virtual void OnDrag(Vec2 point) = 0;
    virtual void OnDragEnd() = 0;

protected:
    ~IDragHandler() = default;
};

/// A component that answers the back key. The key goes to the selection or, with none, to whatever is in front in the
/// middle of the screen, and from there up to the nearest handler.
class ICancelHandler
{
public:
    virtual void OnCancel() = 0;

protected:
    ~ICancelHandler() = default;
};

/// Hands touches and keys to the interface, before the frame's updates.
namespace UiInput
{

/// The object of the front-most graphic that takes touches at that screen position.
Object* HitTest(Vec2 screenPosition);
/// Whether this frame's touch lies over the interface. It is decided before any click is handled, so the touch that
/// closes something does not fall through to the game.
bool IsTouchOverInterface();
/// Whether the interface has answered this frame's back key.
bool WasBackHandled();

Selectable* Selection();
void Select(Selectable* control);
/// True from an arrow key to the next touch.
bool IsUsingKeys();

/// Once a frame, from the first canvas on.
void Dispatch();

} // namespace UiInput
} // namespace Lumo
