/*
 * Shows the money tree's state on its map icon and, while the tree waits, counts down to the next
 * harvest. When the countdown ends, the tree is configured again and the icon redrawn.
 */
#include "events/money_tree/GUIMoneyTreeEventIcon.h"

#include "config/RemoteConfigManager.h"
#include "core/Utils.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "events/LiveEvents.h"
#include "events/money_tree/MoneyTreeConfigures.h"
#include "map/hud/MapGUIManager.h"
#include "ui/widgets/Countdown.h"

namespace Lumo
{

void GUIMoneyTreeEventIcon::Configure(State state, std::string_view message, double duration)
{
    // A countdown from an earlier call would go on writing over the new message.
    StopAllRoutines();
    iconAnimation->SetSkin(state == State::REACH_GOAL ? "full" : "normal");
    iconAnimation->Loop("idle");
    messageText->SetText(message);
    if (state == State::WAITING)
        StartRoutine(AwaitHarvest(messageText, duration));
}

Routine GUIMoneyTreeEventIcon::AwaitHarvest(Ref<Label> label, double duration)
{
    co_await CountDown(label, Utils::GetTimeUTCInSecond(), duration);
    // The event can end during the countdown. Configure must not run then, as it could start a
    // trial.
    if (!LiveEvents().GetMoneyTreeEvent())
        co_return;
    RemoteConfigManager::Instance().MoneyTree().Configure();
    MapGUIManager::instance->ConfigureMoneyTreeEventIcon(true);
}

} // namespace Lumo
