#pragma once

#include "core/BaseBehaviour.h"
#include "shop/IAPScript.h"

#include <array>
#include <optional>

namespace Lumo
{
class Label;
}

namespace Lumo::Map
{

/// A button of the side menu, with a badge that asks for attention.
class GUISideMenuButton : public BaseBehaviour
{
public:
    Ref<Object> alertIconObject;

    void ShowHideAlertIcon(bool show);
};

/// The buttons down the right of the chapter map.
class GUISideMenu : public BaseBehaviour
{
public:
    struct SaleOff
    {
        std::string_view kind;
        Ref<GUISideMenuButton> button;
        /// Under the button.
        Ref<Label> timeText;
        std::optional<IAPScript> script;
    };

    std::array<SaleOff, 2> saleOffs{
        {{IAPScriptConst::SCRIPT_NAME_SALE_OFF_1}, {IAPScriptConst::SCRIPT_NAME_SALE_OFF_2}}};
    Ref<GUISideMenuButton> dailyQuestButton;
    Ref<GUISideMenuButton> eventButton;

    void Configure();
    void OpenSaleOff(std::size_t index);
    void OpenSettings();
    void OpenDailyQuests();
    void OpenEventContainer();

private:
    void ConfigureSaleOff();
    Routine RunSaleOff(std::size_t index);
};

} // namespace Lumo::Map
