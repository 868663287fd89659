#include "events/widgets/GUIEventIcon.h"

#include "map/ScenePopups.h"
#include "map/chapters/MapController.h"
#include "ui/widgets/Countdown.h"

namespace Lumo
{

void GUIEventIcon::Configure(double startTime, double duration, bool showDescrition)
{
    StopAllRoutines();
    if (timeLeftText && duration >= 0)
        StartRoutine(RunOut(startTime, duration, showDescrition ? "End in " : ""));
}

Routine GUIEventIcon::RunOut(double startTime, double duration, std::string prefix)
{
    co_await CountDown(timeLeftText, startTime, duration, std::move(prefix), ClockLine::OwnLine);
    // The scheduler makes its instances anew, so not under a popup that shows one.
    co_await NextFrame();
    co_await Until(IsFreeOfPopups);
    MapController::instance->RefreshEvents();
}

} // namespace Lumo
