/*
 * Builds the popups of quest events and the strip of quest cards out of Kit widgets. Each builder
 * stores widgets in the public fields of its popup or card, and the popup builders tie their
 * buttons to the popup's methods. Texts and pictures that depend on the event start out empty, to
 * be filled in when the popup or card is configured or shown.
 */
#include "core/Const.h"
#include "events/EventLayouts.h"
#include "events/quests/GUIDungeonEventPopup.h"
#include "events/quests/GUIEndEventPopup.h"
#include "events/quests/GUIQuestEventPopup.h"
#include "events/quests/GUIQuestRewardPopup.h"
#include "events/quests/GUIQuestScroller.h"
#include "events/widgets/GUIEventProgressController.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/GUIRewardedItem.h"
#include "ui/widgets/GUICheckbox.h"

namespace Lumo::EventLayouts
{
namespace
{

using Kit::Tone;

void BuildIntroPopup(Object& parent)
{
    // The binding has to name all four parts of what Kit::Popup returns, though close isn't used
    // here.
    auto [popup, content, title, close] =
        Kit::Popup<GUIQuestEventPopup>(parent, Const::POPUP_QUEST_EVENT, {.title = "Event", .size = {920, 1300}});
    popup.titleText = title;
    popup.backgroundImage = AddBackdrop(content, "blue", {0, 335});
    popup.frameImage = Kit::Icon(content, "", {0, 350}, 360);
    popup.remainingTimeText = AddTimer(content, {0, 130});
    popup.messageText = Kit::Body(content, "", {0, 5}, {760, 140});
    popup.progressController = AddStepBar(content, {0, -250});
    Kit::TextButton(content, Tone::Green, "Continue", {0, -490}).OnClick(popup, &GUIQuestEventPopup::Continue);
}

void BuildSideMapPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUIDungeonEventPopup>(parent, Const::POPUP_DUNGEON_EVENT, {.title = "Event", .size = {920, 1000}});
    popup.titleText = title;
    popup.background = AddBackdrop(content, "blue", {0, 185});
    popup.emblem = Kit::Icon(content, "", {0, 185}, 380);
    popup.descriptionText = Kit::Body(content, "", {0, -135}, {720, 150});
    Kit::TextButton(content, Tone::Green, "Play", {0, -335}).OnClick(popup, &GUIDungeonEventPopup::Play);
}

void BuildEndPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUIEndEventPopup>(parent, Const::POPUP_END_EVENT, {.title = "Event", .size = {860, 960}});
    popup.titleText = title;
    Object& well = Kit::Inset(content, {0, 170}, {700, 360});
    popup.emblem = Kit::Icon(well, "", {0, 0}, 320);
    // Positions are relative to the well here. The emblem reaches 160 from the middle, and the
    // clock covers 100 to 240 across and -160 to -20 in height, so it overlaps the emblem's lower
    // right corner but stays inside the well.
    Kit::Icon(well, "icons/clock", {170, -90}, 140);
    popup.messageText = Kit::Body(content, "", {0, -125}, {720, 160}, 48);
    Kit::TextButton(content, Tone::Green, "Continue", {0, -320}).OnClick(popup, &GUIEndEventPopup::Close);
}

// The scroller's template uses this to make a card from a bare object, so it adds the component
// and sets the size too. The bar, 440 wide around 50, and the name and message, 560 wide around
// 110, share a left edge at -170.
void BuildWinItem(Object& object)
{
    const Vec2 size{860, 300};
    UiRect::Of(object).SetSize(size);
    auto& item = object.Add<GUIQuestWinItem>();
    Kit::Panel(object, "ui/card", {0, 0}, size);
    item.loadingEffect = Kit::Glow(object, {-290, 0}, 340).Owner();
    item.questImage = Kit::Icon(object, "", {-290, 0}, 230);
    item.questNameText = Kit::Heading(object, "", {110, 90}, 52, 560);
    item.progressMessage = Kit::Body(object, "", {110, 15}, {560, 70}, 44);
    item.progressBar = Kit::Bar(object, {50, -75}, {440, 60});
    item.progressText = Kit::Heading(object, "", {50, -73}, 38, 300);
    item.checkbox = Kit::Checkbox(object, {340, -75});
}

} // namespace

void BuildQuestPopups(Object& parent)
{
    BuildIntroPopup(parent);
    BuildSideMapPopup(parent);
    BuildEndPopup(parent);
}

void BuildQuestRewardPopup(Object& parent)
{
    // Without a close button, the choices offered are Double and Collect.
    // GUIQuestRewardPopup::Close leads to Continue as well, so closing by other means counts as
    // Collect.
    auto [popup, content, title, close] = Kit::Popup<GUIQuestRewardPopup>(
        parent, Const::POPUP_QUEST_REWARD_EVENT, {.title = "Reward", .size = {920, 1160}, .closeButton = false});
    popup.titleText = title;
    Kit::Glow(content, {0, 290}, 520);
    popup.emblem = Kit::Icon(content, "", {0, 290}, 360);
    popup.messageText = Kit::Body(content, "", {0, 50}, {780, 90}, 54);
    popup.rewardContainer = Kit::RewardRow(Kit::Inset(content, {0, -155}, {780, 280}), {0, 0}, 190, 720);

    Object& buttons = Kit::Row(content, {0, -415}, 24);
    popup.doubleRewardObject = Kit::VideoButton(buttons, "Double", {}, {380, 140})
                                   .OnClick(popup, &GUIQuestRewardPopup::WatchVideoToDoubleRewards)
                                   .Owner();
    popup.cancelSelection =
        Kit::TextButton(buttons, Tone::Green, "Collect", {}, {380, 140}).OnClick(popup, &GUIQuestRewardPopup::Continue);
}

GUIQuestScroller& BuildQuestScroller(Object& parent, Vec2 at)
{
    auto& scroller = Kit::Group(parent, "Quest Scroller", at).Add<GUIQuestScroller>();
    scroller.container = Kit::Row(scroller.Owner(), {}, 240);
    // The left pivot keeps the first card in place while the row grows to the right. A card is 860
    // wide, so a left edge at -430 centres the first one on the scroller.
    UiRect::Of(*scroller.container).SetPivot(Anchor::LEFT).SetAnchoredPosition({-430, 0});
    scroller.itemTemplate = Template("Quest", BuildWinItem);
    return scroller;
}

} // namespace Lumo::EventLayouts
