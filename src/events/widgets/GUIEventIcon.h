#pragma once

#include "core/BaseBehaviour.h"

#include <string>

namespace Lumo
{

class Label;

/// A running event's icon on the chapter map.
class GUIEventIcon : public BaseBehaviour
{
public:
    Ref<Label> timeLeftText;

    /// Counts down, unless there is no time limit. When the time is up, the map looks at its events again.
    void Configure(double startTime, double duration, bool showDescrition);

private:
    Routine RunOut(double startTime, double duration, std::string prefix);
};

} // namespace Lumo
