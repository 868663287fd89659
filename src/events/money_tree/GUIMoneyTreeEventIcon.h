#pragma once

#include "core/BaseBehaviour.h"

#include <string_view>

namespace Lumo
{

class Label;
class Skeleton;

/// The money tree on the chapter map.
class GUIMoneyTreeEventIcon : public BaseBehaviour
{
public:
    enum class State
    {
        NORMAL,
        REACH_GOAL,
        WAITING
    };

    Ref<Skeleton> iconAnimation;
    Ref<Label> messageText;

    /// While waiting, the duration is counted down in place of the message.
    void Configure(State state, std::string_view message, double duration = 0);

    /// Counts down on the label, then looks at the tree again and refreshes this icon.
    static Routine AwaitHarvest(Ref<Label> label, double duration);
};

} // namespace Lumo
