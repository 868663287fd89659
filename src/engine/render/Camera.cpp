/*
 * Keeps the enabled main cameras in a list whose last one rules the screen, and converts points
 * through its view rectangle.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Display.h"
#include "engine/scene/Object.h"

namespace Lumo
{
namespace
{

std::vector<Camera*> g_MainCameras;

Rect ViewAround(Vec2 centre, float halfHeight, float aspect)
{
    // At half height 16 and aspect 0.5 the view is 16 wide and 32 high.
    return Rect::FromCenter(centre, Vec2{aspect, 1} * (2 * halfHeight));
}

} // namespace

Camera* Camera::Main()
{
    return g_MainCameras.empty() ? nullptr : g_MainCameras.back();
}

Rect Camera::MainView()
{
    return Main() ? Main()->View(Display::Aspect()) : ViewAround({0, 0}, DEFAULT_HALF_HEIGHT, Display::Aspect());
}

Vec2 Camera::ScreenToWorld(Vec2 pixels)
{
    const Rect view = MainView();
    return view.min + view.Size() * pixels / Display::Size();
}

Vec2 Camera::WorldToScreen(Vec2 point)
{
    const Rect view = MainView();
    return (point - view.min) / view.Size() * Display::Size();
}

Rect Camera::View(float aspect) const
{
    return ViewAround(Owner().Position(), m_HalfHeight, aspect);
}

void Camera::OnEnable()
{
    if (m_Role == Role::Main)
        g_MainCameras.push_back(this);
}

void Camera::OnDisable()
{
    // It may leave from the middle of the list; an inset camera is not in it, and nothing happens.
    std::erase(g_MainCameras, this);
}

} // namespace Lumo
