#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "events/money_tree/GUIMoneyTreeEventIcon.h"

namespace Lumo
{

/// The piggy bank on the chapter map.
class GUIPiggyBankEventIcon : public BaseBehaviour
{
public:
    using State = GUIMoneyTreeEventIcon::State;

    Ref<Skeleton> iconAnimation;
    Ref<Label> messageText;

    void Configure(State state, std::string_view message, double duration = 0)
    {
        StopAllRoutines();
        iconAnimation->Loop(state == State::REACH_GOAL ? "full" : "idle");
        messageText->SetText(message);
        if (state == State::WAITING)
            StartRoutine(GUIMoneyTreeEventIcon::AwaitHarvest(messageText, duration));
    }
};

using GUISpecialEventIcon = GUIPiggyBankEventIcon;

} // namespace Lumo
