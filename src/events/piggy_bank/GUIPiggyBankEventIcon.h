#pragma once

#include "core/Utils.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "events/money_tree/GUIMoneyTreeEventIcon.h"
#include "ui/widgets/Countdown.h"

namespace Lumo
{

/// The piggy bank on the chapter map.
class GUIPiggyBankEventIcon : public BaseBehaviour
{
public:
    using State = GUIMoneyTreeEventIcon::State;

    Ref<Skeleton> iconAnimation;
    Ref<Label> messageText;

    /// While waiting, the duration is counted down in place of the message. The map never asks for that.
    void Configure(State state, std::string_view message, double duration = 0)
    {
        StopAllRoutines();
        iconAnimation->Loop(state == State::REACH_GOAL ? "full" : "idle");
        messageText->SetText(message);
        if (state == State::WAITING)
            StartRoutine(CountDown(messageText, Utils::GetTimeUTCInSecond(), duration));
    }
};

using GUISpecialEventIcon = GUIPiggyBankEventIcon;

} // namespace Lumo
