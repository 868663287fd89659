/*
 * A coroutine that rewrites a label once a second until the duration is over.
 */
#include "ui/widgets/Countdown.h"

#include "core/Utils.h"
#include "engine/ui/Label.h"

namespace Lumo
{

// The parameters are held by value because the routine outlives the call that starts it.
Routine CountDown(Ref<Label> label, double startTime, double duration, std::string prefix, ClockLine clock)
{
    while (Utils::GetTimeUTCInSecond() - startTime <= duration)
    {
        std::string text = prefix + Utils::FormatRemainingTime(startTime, duration);
        // The last space of the whole text is the break; without one it stays on one line.
        if (const std::size_t lastSpace = text.rfind(' ');
            clock == ClockLine::OwnLine && lastSpace != std::string::npos)
            text[lastSpace] = '\n';
        label->SetText(text);
        co_await Seconds(1);
    }
}

} // namespace Lumo
