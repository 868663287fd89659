#include "ui/kit/CanvasResize.h"

#include "engine/platform/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace Lumo
{
namespace
{

/// Height over width; up to here a screen counts as a tablet's.
constexpr float TALLEST_TABLET = 1.5f;
/// Pixels of extra room above a phone's home bar.
constexpr float HOME_BAR_CLEARANCE = 25;

} // namespace

void CanvasResize::OnCreate()
{
    Initialize();
    Display::OnResized().Subscribe(*this, &CanvasResize::Initialize);
}

void CanvasResize::Initialize()
{
    ScaleCanvas();
    // A window has no notch.
    ApplySafeArea({{0, 0}, Display::Size()});
}

void CanvasResize::ScaleCanvas()
{
    const Vec2 screen = Display::Size();
    Owner().Get<Canvas>()->SetMatch(screen.y / screen.x <= TALLEST_TABLET ? Canvas::Match::Height
                                                                          : Canvas::Match::Width);
}

void CanvasResize::ApplySafeArea(Rect safeArea)
{
    Object* child = Owner().Find("SafeArea");
    if (!child)
        return;
    const Vec2 lift{0, safeArea.min.y > 0 ? HOME_BAR_CLEARANCE : 0};
    UiRect::Of(*child).SetAnchors((safeArea.min + lift) / Display::Size(), (safeArea.max + lift) / Display::Size());
}

} // namespace Lumo
