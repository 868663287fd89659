#pragma once

#include "core/BaseBehaviour.h"

#include <map>
#include <string>

namespace Lumo
{

class BaseScreen;
class GUIEventIcon;
class GUIMoneyTreeEventIcon;
class GUIPiggyBankEventIcon;

/// The chapter map's interface: the icons of the running events, the way to the shop and the way home.
class MapGUIManager : public BaseBehaviour
{
public:
    /// None off the chapter map.
    static inline Ref<MapGUIManager> instance;

    /// By the name of the event.
    std::map<std::string, Ref<GUIEventIcon>, std::less<>> eventIcons;
    Ref<GUIPiggyBankEventIcon> piggyBankIcon;
    Ref<GUIMoneyTreeEventIcon> moneyTreeIcon;

    void Initialize();
    static void UpdateGold();
    static void ShowGoldShop();
    static void HandleCoinCounterPressed();
    static void HandleOnPressedBack();

    static BaseScreen* GetCurScreen();
    static BaseScreen& GetScreenByName(std::string_view name);
    /// At once, past the queue.
    static BaseScreen& OpenPopupByName(std::string_view name);
    static void HidePopup();
    static void HideAll();
    static void HideAllAndShow(std::string_view name);

    void HideAllEventIcons();
    /// An event that has no icon is ignored.
    void ConfigureEventIcon(bool show, std::string_view eventName, double startTime, double duration);
    void HideIconEvent(std::string_view eventName) { ConfigureEventIcon(false, eventName, 0, 0); }
    void ConfigurePiggyBankEventIcon(bool show);
    void ConfigureMoneyTreeEventIcon(bool show);

    void OnCreate() override { instance = this; }
    void OnUpdate() override;
};

} // namespace Lumo
