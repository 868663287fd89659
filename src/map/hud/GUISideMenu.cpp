/*
 * Matches the sale buttons with the offers that are running and opens the popups behind the other
 * buttons. ConfigureSaleOff alone decides which offers are on show; it runs from Configure and
 * again when the special sale popup hides. Each shown offer has a countdown routine that takes its
 * button away at the end.
 */
#include "map/hud/GUISideMenu.h"

#include "core/Const.h"
#include "map/ScenePopups.h"
#include "map/hud/MapPopups.h"
#include "shop/IAPScriptsManager.h"
#include "shop/ShopPopups.h"
#include "ui/widgets/Countdown.h"

namespace Lumo::Map
{

void GUISideMenuButton::ShowHideAlertIcon(bool show)
{
    alertIconObject->SetActive(show);
}

void GUISideMenu::Configure()
{
    ConfigureSaleOff();
    dailyQuestButton->ShowHideAlertIcon(false);
    eventButton->ShowHideAlertIcon(false);

    // An offer that has been bought must not stay on sale.
    ScenePopups().GetScreenByName(Const::POPUP_SPECIAL_SALE_OFF).onHide.Subscribe(*this, [this](BaseScreen&) {
        ConfigureSaleOff();
    });
}

void GUISideMenu::ConfigureSaleOff()
{
    // Countdowns of an earlier pass read the script that is reset below, so they have to end
    // first.
    StopAllRoutines();
    for (std::size_t i = 0; i < saleOffs.size(); ++i)
    {
        SaleOff& offer = saleOffs[i];
        offer.script.reset();
        for (const IAPScript& script : IAPScriptsManager::Instance().ActivingScripts())
            if (script.name == offer.kind)
                offer.script = script;
        offer.button->Owner().SetActive(offer.script.has_value());
        offer.button->ShowHideAlertIcon(true);
        if (offer.script)
            StartRoutine(RunSaleOff(i));
    }
}

Routine GUISideMenu::RunSaleOff(std::size_t index)
{
    // The reference holds across the wait, as saleOffs is a fixed array inside this object.
    const SaleOff& offer = saleOffs[index];
    co_await CountDown(offer.timeText, offer.script->startTime, offer.script->duration, {}, ClockLine::OwnLine);
    offer.button->Owner().SetActive(false);
}

void GUISideMenu::OpenSaleOff(std::size_t index)
{
    if (const auto& script = saleOffs[index].script)
        OpenOffer(*script);
}

void GUISideMenu::OpenSettings()
{
    ScenePopups().Open<GUISettingPopup>(Const::POPUP_SETTINGS);
}
void GUISideMenu::OpenDailyQuests()
{
    ScenePopups().AddPopup(Const::POPUP_DAILY_QUEST_EVENT);
}
void GUISideMenu::OpenEventContainer()
{
    ScenePopups().AddPopup(Const::POPUP_EVENT_CONTAINER);
}

} // namespace Lumo::Map
