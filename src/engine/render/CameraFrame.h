#pragma once

#include "engine/render/Drawable.h"

namespace Lumo
{

class Camera;

/// A window that shows what an inset camera sees, without the interface. It is blank while that camera is not live.
class CameraFrame : public Drawable
{
public:
    /// The size is in the object's own units.
    CameraFrame(Camera& camera, Vec2 size);

    Rect LocalBounds() const override { return Rect::FromCenter({0, 0}, m_Size); }
    void Draw(Painter& painter) const override;

private:
    Ref<Camera> m_Camera;
    Vec2 m_Size;
};

} // namespace Lumo
