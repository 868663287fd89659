/*
 * Paints a camera's view into the frame's own bounds, or nothing while the reference is empty or
 * the camera not live.
 */
#include "engine/render/CameraFrame.h"

#include "engine/render/Camera.h"
#include "engine/render/ScenePainter.h"

namespace Lumo
{

CameraFrame::CameraFrame(Camera& camera, Vec2 size) : m_Camera(camera), m_Size(size) {}

void CameraFrame::Draw(Painter& painter) const
{
    if (m_Camera && m_Camera->IsLive())
        ScenePainter::PaintInset(*m_Camera, painter, LocalBounds());
}

} // namespace Lumo
