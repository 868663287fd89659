#include "driver/bot/Lessons.h"

#include "driver/Driver.h"
#include "driver/bot/Bot.h"

namespace Lumo::Bot
{

bool FollowLesson(Driver& driver)
{
    // TODO: press the highlighted spot, or the mask, of the lessons that wait for a press.
    if (const std::optional<Vec2> target = ForcedTarget(); target && IsAiming())
    {
        DragAndRelease(driver, *target);
        return true;
    }
    return false;
}

} // namespace Lumo::Bot
