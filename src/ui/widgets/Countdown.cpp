#include "ui/widgets/Countdown.h"

#include "core/Utils.h"
#include "engine/ui/Label.h"

namespace Lumo
{

Routine CountDown(Ref<Label> label, double startTime, double duration, std::string prefix)
{
    while (Utils::GetTimeUTCInSecond() - startTime <= duration)
    {
        label->SetText(prefix + Utils::FormatRemainingTime(startTime, duration));
        co_await Seconds(1);
    }
}

} // namespace Lumo
