/*
 * Holds the one surface size, which SetSize changes and announces through OnResized.
 */
#include "engine/platform/Display.h"

namespace Lumo::Display
{
namespace
{

Vec2 s_Size{540, 960};

} // namespace

Vec2 Size()
{
    return s_Size;
}
float Aspect()
{
    return s_Size.x / s_Size.y;
}

void SetSize(Vec2 pixels)
{
    // A minimised window reports no size at all.
    if (pixels == s_Size || pixels.x < 1 || pixels.y < 1)
        return;
    // Stored before the event is raised, so that handlers calling Size or Aspect get the new
    // value.
    s_Size = pixels;
    OnResized().Raise();
}

Event<>& OnResized()
{
    static Event<> event;
    return event;
}

void Follow(const Tracked& owner, const std::function<void()>& layout)
{
    layout();
    OnResized().Subscribe(owner, layout);
}

} // namespace Lumo::Display
