/*
 * Shows the map's event icons and passes requests for popups on to the scene's popups.
 * ConfigureEventIcon is the way in for an icon and picks its path by event name: the piggy bank
 * and the money tree read their own data, the others are looked up in eventIcons and given their
 * times. The popup calls are static and keep no state here, while the icons belong to the
 * instance.
 */
#include "map/hud/MapGUIManager.h"

#include "analytics/AnalyticsHelper.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/Logger.h"
#include "core/SceneNames.h"
#include "events/LiveEvents.h"
#include "events/money_tree/GUIMoneyTreeEventIcon.h"
#include "events/money_tree/MoneyTreeConfigures.h"
#include "events/piggy_bank/GUIPiggyBankEventIcon.h"
#include "events/piggy_bank/PiggyBankConfigures.h"
#include "events/widgets/GUIEventIcon.h"
#include "map/ScenePopups.h"
#include "shop/ShopPopups.h"
#include "ui/rewards/GUIRewardCollector.h"

namespace Lumo
{

void MapGUIManager::Initialize()
{
    GUIRewardCollector& collector = *GlobalUIManager::Instance().rewardCollector;
    collector.ShowCoinGroup();
    collector.OrderCoinGroupBelowPopup();
    collector.onCoinCounterPressed.Subscribe(*this, HandleCoinCounterPressed);
}

void MapGUIManager::HandleCoinCounterPressed()
{
    // A press on the counter is ignored while a popup is open, so the shop does not open on top of
    // it.
    if (IsFreeOfPopups())
        ShowGoldShop();
}

void MapGUIManager::UpdateGold()
{
    GlobalUIManager::Instance().rewardCollector->UpdateCoin();
}
void MapGUIManager::ShowGoldShop()
{
    // UpdateGold goes along as a callback, so that the shop can bring the coin counter up to date.
    OpenCoinShop(UpdateGold);
}

BaseScreen* MapGUIManager::GetCurScreen()
{
    return ScenePopups().Current();
}

BaseScreen& MapGUIManager::GetScreenByName(std::string_view name)
{
    return ScenePopups().GetScreenByName(name);
}

BaseScreen& MapGUIManager::OpenPopupByName(std::string_view name)
{
    return ScenePopups().Show(name);
}

void MapGUIManager::HidePopup()
{
    ScenePopups().Hide();
}

void MapGUIManager::HideAll()
{
    ScenePopups().HideAll();
}

void MapGUIManager::HideAllAndShow(std::string_view name)
{
    Logger::d("HideAllAndShow: {}", name);
    ScenePopups().HideAllAndShow(name);
}

void MapGUIManager::OnUpdate()
{
    if (WasBackPressedOnScene())
        HandleOnPressedBack();
}

// Shared by the back key, the round Home button and Go Home in the settings, so a change here
// reaches all three.
void MapGUIManager::HandleOnPressedBack()
{
    Analytics::AnalyticsHelper::BackFromMenu("map_to_home");
    GlobalUIManager::Instance().ChangeScene(SceneNames::HOME);
}

void MapGUIManager::HideAllEventIcons()
{
    // Hiding only switches objects off and leaves the map as it is, so it can be done while
    // walking through it. The two savings icons are held in fields of their own and are hidden
    // separately.
    for (const auto& [name, icon] : eventIcons)
        HideIconEvent(name);
    ConfigurePiggyBankEventIcon(false);
    ConfigureMoneyTreeEventIcon(false);
}

void MapGUIManager::ConfigureEventIcon(bool show, std::string_view eventName, double startTime, double duration)
{
    if (eventName == Const::RM_EVENT_NAME_PIGGY_BANK)
        ConfigurePiggyBankEventIcon(show);
    else if (eventName == Const::RM_EVENT_NAME_MONEY_TREE)
        ConfigureMoneyTreeEventIcon(show);
    else if (const auto icon = eventIcons.find(eventName); icon != eventIcons.end())
    {
        // The times are used only when showing, so the zeros that HideIconEvent passes never reach
        // an icon. The unlock level icon is shown without being given times.
        icon->second->Owner().SetActive(show);
        if (show && eventName != Const::RM_EVENT_NAME_UNLOCK_LEVEL)
            icon->second->Configure(startTime, duration, !IsSideMapEvent(eventName));
    }
}

void MapGUIManager::ConfigurePiggyBankEventIcon(bool show)
{
    using State = GUIPiggyBankEventIcon::State;
    const EventInstance bank = LiveEvents().GetPiggyBankEvent();
    const auto package = RemoteConfigManager::Instance().PiggyBank().currentData;
    // Without a package the bank holds nothing, and must not call itself full.
    piggyBankIcon->Owner().SetActive(show && bank && package);
    // Asks for the state that was just set instead of repeating the condition. Past this point
    // both bank and package are present, which the lines below rely on.
    if (!piggyBankIcon->Owner().IsActiveSelf())
        return;
    // With a capacity of 100, 99 points show as "99", while 100 or more show as "Full".
    if (bank->progressPoint < package->feeBankCapacity)
        piggyBankIcon->Configure(State::NORMAL, std::to_string(bank->progressPoint));
    else
        piggyBankIcon->Configure(State::REACH_GOAL, "Full");
}

void MapGUIManager::ConfigureMoneyTreeEventIcon(bool show)
{
    using State = GUIMoneyTreeEventIcon::State;
    const MoneyTreeConfigures& tree = RemoteConfigManager::Instance().MoneyTree();
    moneyTreeIcon->Owner().SetActive(show && tree.currentData);
    if (!moneyTreeIcon->Owner().IsActiveSelf())
        return;
    switch (tree.GetState())
    {
    case MoneyTree_State::LOCKED:
        return moneyTreeIcon->Configure(State::NORMAL, "Start Money Tree");
    case MoneyTree_State::CAN_COLLECT:
        return moneyTreeIcon->Configure(State::REACH_GOAL, "Harvest");
    case MoneyTree_State::WAITING_COLLECT:
        // The one state that passes a time: the wait runs until midnight.
        return moneyTreeIcon->Configure(State::WAITING, "", SecondsToMidnight());
    }
}

} // namespace Lumo
