/*
 * Builds the map's interface in code and hands its parts to the components that drive them.
 * BuildMapInterface is the way in: it lays out a top bar, a column of icons at either side and two
 * corner buttons, then builds the popups on a canvas of their own. The helpers store what they
 * create in fields such as alertIconObject or messageText, and those components fill or switch
 * them later. The controller passed in must already have its level spawner; it receives the side
 * menu and the upcoming strip in return.
 */
#include "map/hud/MapHudLayout.h"

#include "core/Const.h"
#include "events/EventLayouts.h"
#include "events/list/GUIUpComingEvents.h"
#include "map/chapters/LevelSelectButtonSpawner.h"
#include "map/chapters/MapController.h"
#include "map/hud/GUISideMenu.h"
#include "map/hud/MapGUIManager.h"
#include "map/hud/MapPopups.h"
#include "map/terrain/TerrainLayout.h"
#include "shop/ShopPopups.h"
#include "ui/kit/Kit.h"
#include "ui/popups/NoticePopups.h"
#include "ui/rewards/GUIRewardedItem.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/HangingColumn.h"

namespace Lumo
{
namespace
{

using Kit::Tone;
using Map::GUISettingPopup;
using Map::GUISideMenu;

/// A column of icons that hangs from one of the top corners, below the row of counters.
Object& SideColumn(Object& canvas, Vec2 corner)
{
    Object& column = Kit::Column(canvas, {}, 6);
    column.Add<HangingColumn>();
    // corner.x is 0 on the left and anything else counts as right, so the 112 leads inwards from
    // either edge. With the pivot at the top middle, it measures to the centre line of the column.
    UiRect::Of(column).SetAnchor(corner).SetPivot(Anchor::TOP).SetAnchoredPosition({corner.x == 0 ? 112 : -112, -165});
    return column;
}

Map::GUISideMenuButton& AddMenuButton(const EventLayouts::MapIcon& icon, Callback onClick)
{
    auto& button = icon.button.OnClick(std::move(onClick)).Owner().Add<Map::GUISideMenuButton>();
    // What is kept is the parent of the object that Badge gives back, so switching it off hides
    // the mark along with everything else under that parent.
    button.alertIconObject = Kit::Badge(*icon.button.face, "!", {58, 70}).Owner().Parent();
    return button;
}

GUISideMenu& BuildSideMenu(Object& column)
{
    using EventLayouts::AddPictureIcon;
    // The callbacks below hold a reference to this menu. It sits on the column that also carries
    // the buttons.
    auto& menu = column.Add<GUISideMenu>();
    menu.eventButton =
        AddMenuButton(AddPictureIcon(column, "Events", "icons/trophy"), [&menu] { menu.OpenEventContainer(); });
    menu.dailyQuestButton =
        AddMenuButton(AddPictureIcon(column, "Daily Quest", "icons/calendar"), [&menu] { menu.OpenDailyQuests(); });

    // Paired with saleOffs by index: the first entry dresses SCRIPT_NAME_SALE_OFF_1, the second
    // SCRIPT_NAME_SALE_OFF_2. The loop runs to the size of saleOffs, so a further offer there
    // needs a further entry here.
    const std::pair<const char*, const char*> offers[] = {{"Starter Offer", "icons/gift_green"},
                                                          {"Special Offer", "icons/gift_violet"}};
    for (std::size_t i = 0; i < menu.saleOffs.size(); ++i)
    {
        const EventLayouts::MapIcon icon = AddPictureIcon(column, offers[i].first, offers[i].second);
        // The index is captured by value, because i moves on while the callback keeps the number
        // of its own offer.
        menu.saleOffs[i].button = AddMenuButton(icon, [&menu, i] { menu.OpenSaleOff(i); });
        menu.saleOffs[i].timeText = EventLayouts::CountdownCaption(icon.caption);
        // Hidden until ConfigureSaleOff finds a running script for it.
        icon.button.Owner().SetActive(false);
    }
    return menu;
}

Image& AddSwitch(Object& content, const std::string& name, float x, Callback onClick)
{
    // The name stands 120 below the button, at the same x, so one value places both.
    const Button& button = Kit::RoundButton(content, Tone::Green, "", {x, 330}, 170).OnClick(std::move(onClick));
    button.Owner().SetName(name);
    Kit::Body(content, name, {x, 210}, {240, 60}, 44);
    // Starts without a picture. The sound and music images are handed to the popup's switches, and
    // the Go Home one gets its picture straight from the caller.
    return Kit::Icon(*button.face, "", {0, 6}, 105);
}

void BuildSettingsPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUISettingPopup>(parent, Const::POPUP_SETTINGS, {.title = "Settings", .size = {880, 1120}});
    GUISettingPopup& settings = popup;
    popup.switches.soundImage = AddSwitch(content, "Sound", -240, [&settings] { settings.OnSoundPressed(); });
    popup.switches.musicImage = AddSwitch(content, "Music", 0, [&settings] { settings.OnMusicPressed(); });
    AddSwitch(content, "Go Home", 240, [&settings] { settings.BackToHome(); }).SetPicture("icons/home");

    Object& rows = Kit::Column(content, {0, -175}, 22);
    // The button's object is kept so that GUISettingPopup::Configure can hide it from a player who
    // has removed the ads.
    popup.removeAdsObject = Kit::IconTextButton(rows, Tone::Gold, "icons/no_ads", "Remove Ads", {}, {720, 140})
                                .OnClick(popup, &GUISettingPopup::RemoveAds)
                                .Owner();
    Kit::TextButton(rows, Tone::Blue, "Restore Purchases", {}, {720, 130}).OnClick(popup, &GUISettingPopup::RestoreIAP);
    // Two buttons of 350 and a gap of 20 make 720, the width of the rows above and below.
    Object& links = Kit::Row(rows, {}, 20);
    Kit::TextButton(links, Tone::Blue, "Support", {}, {350, 130}).OnClick(popup, &GUISettingPopup::OpenSupport);
    Kit::TextButton(links, Tone::Blue, "Privacy", {}, {350, 130}).OnClick(popup, &GUISettingPopup::OpenTOS);
    Kit::TextButton(rows, Tone::Violet, "Credits", {}, {720, 130}).OnClick(popup, &GUISettingPopup::OpenCredit);
}

void BuildUpdatePopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUIUpdatePopup>(parent, Const::POPUP_UPDATE_VERSION, {.title = "New Version", .size = {860, 1020}});
    Kit::Glow(content, {0, 180}, 500);
    Kit::Rig(content, "cat", {0, 0}, 0.85f, "wave");
    // Left empty here; OnShow puts in the message from the remote config.
    popup.messageText = Kit::Body(content, "", {0, -135}, {720, 210}, 46);
    Kit::TextButton(content, Tone::Green, "Update", {0, -350}).OnClick(popup, &GUIUpdatePopup::PressedUpdate);
}

void BuildUpdateRewardsPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUIUpdateRewardsPopup>(parent, Const::POPUP_UPDATE_VERSION_REWARDS, {.title = "Thank You!"});
    Kit::Glow(content, {0, 150}, 480);
    // The row and the text below it are filled by OnShow each time the popup appears.
    popup.rewardsContainer = Kit::RewardRow(content, {0, 140}, 190);
    popup.messageText = Kit::Body(content, "", {0, -95}, {720, 170}, 46);
    Kit::TextButton(content, Tone::Green, "OK", {0, -290}).OnClick(popup, &GUIUpdateRewardsPopup::Close);
}

} // namespace

void BuildMapInterface(Object& scene, MapController& map)
{
    Object& canvas = Kit::SceneCanvas(scene, "Map Canvas");
    // The counters and the buttons sit on it, and the map scrolls under it.
    BuildTopBar(canvas);
    // Added before the icons, since the event and savings builders both take the manager.
    auto& manager = canvas.Add<MapGUIManager>();
    Object& left = SideColumn(canvas, Anchor::TOP_LEFT);
    EventLayouts::BuildEventIcons(left, manager);

    Object& right = SideColumn(canvas, Anchor::TOP_RIGHT);
    // The spawner is told which areas the two columns cover. It is used without a check, so it has
    // to be set before this function is called.
    map.levelSpawner->sidePlates = {UiRect::Of(left), UiRect::Of(right)};
    // Has to come before the settings button, whose click is bound to this menu. The savings icons
    // and the upcoming strip go into the same column after it.
    map.sideMenu = BuildSideMenu(right);
    EventLayouts::BuildSavingsIcons(right, manager);
    map.upComingEventController = EventLayouts::BuildUpComingStrip(right);

    // As large as the purse's button beside them.
    Button& home = Kit::RoundButton(canvas, Tone::Blue, "icons/home", {-235, -85}, Kit::SMALL_ROUND_BUTTON_SIZE)
                       .OnClick(MapGUIManager::HandleOnPressedBack);
    Button& settings = Kit::RoundButton(canvas, Tone::Blue, "icons/settings", {-90, -85}, Kit::SMALL_ROUND_BUTTON_SIZE)
                           .OnClick(*map.sideMenu, &GUISideMenu::OpenSettings);
    for (const auto& [button, name] : {std::pair{&home, "Home"}, {&settings, "Settings"}})
    {
        button->Owner().SetName(name);
        // From this anchor the offsets given above count from the top right corner, where a
        // negative x leads inwards. The centres at -235 and -90 lie 145 apart.
        UiRect::Of(button->Owner()).SetAnchor(Anchor::TOP_RIGHT);
    }

    // Popups are later asked for by name, so each has to be built here under the name that its
    // callers use.
    Object& popups = Kit::PopupCanvas(scene).Owner();
    BuildSettingsPopup(popups);
    BuildCreditPopup(popups);
    // RestoreIAP looks this notice up under the same name and sets its message before showing it.
    Kit::Notice(popups, Map::RESTORE_NOTICE, {.title = "Restore Purchases", .icon = "icons/shop"});
    BuildUpdatePopup(popups);
    BuildUpdateRewardsPopup(popups);
    BuildRemoveAdsPopup(popups);
    BuildDailyRewardsPopup(popups);
    EventLayouts::BuildMapPopups(popups);
}

} // namespace Lumo
