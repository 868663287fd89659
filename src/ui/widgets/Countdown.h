#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <string>

namespace Lumo
{

class Label;

enum class ClockLine
{
    Shared,
    /// The hours, minutes and seconds go on a line of their own, under the prefix and the days.
    OwnLine
};

/// Writes the time left on the label, at once and then every second, and ends when that time has passed.
/// `startTime` is in UTC seconds.
Routine CountDown(Ref<Label> label, double startTime, double duration, std::string prefix = {},
                  ClockLine clock = ClockLine::Shared);

} // namespace Lumo
