#pragma once

#include "engine/render/Drawable.h"

namespace Lumo
{

/// Fades a whole branch of the interface by its own alpha, or makes it deaf to touches.
class CanvasGroup : public Drawable
{
public:
    /// When false, touches go through the branch to whatever is behind it.
    bool TakesTouches() const { return m_TakesTouches; }
    void SetTakesTouches(bool takesTouches) { m_TakesTouches = takesTouches; }

    /// False if any group on the object or above it takes no touches.
    static bool LetsTouchesReach(const Object& object);

    void HandDown(DrawState& state) const override { state.alpha *= Alpha(); }

private:
    bool m_TakesTouches = true;
};

/// Cuts off the object's children, for the eye and the finger, at the edge of its rectangle.
class ClipRect : public Drawable
{
public:
    void HandDown(DrawState& state) const override;
};

} // namespace Lumo
