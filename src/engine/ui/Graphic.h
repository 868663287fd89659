#pragma once

#include "engine/render/Drawable.h"

namespace Lumo
{

class UiRect;

/// Something that is drawn in its object's `UiRect`. By default touches go through it.
class Graphic : public Drawable
{
public:
    UiRect& GetRect() const;

    /// It does so even when it is transparent, but not while it is disabled.
    bool TakesTouches() const { return m_TakesTouches; }
    void SetTakesTouches(bool takesTouches) { m_TakesTouches = takesTouches; }

    Rect LocalBounds() const override;

private:
    mutable Ref<UiRect> m_Rect;
    bool m_TakesTouches = false;
};

/// A rectangle that takes touches and is not seen.
class TouchArea : public Graphic
{
public:
    TouchArea() { SetTakesTouches(true); }
};

} // namespace Lumo
