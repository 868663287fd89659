/*
 * Builds the popup that lists events as cards, and four popups of one design for events that are
 * yet to open. References to the built parts go to the popup and card classes, which work with
 * them from then on. The list's height comes from `ListHeight`, both while building and in the
 * callback given to `Display::Follow`.
 */
#include "core/Const.h"
#include "engine/platform/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "events/EventLayouts.h"
#include "events/list/GUIEventController.h"
#include "events/list/GUIUpComingEvents.h"
#include "ui/kit/Kit.h"

#include <cmath>

namespace Lumo::EventLayouts
{
namespace
{

using Kit::Tone;

constexpr Vec2 CARD_SIZE{820, 230};
constexpr float CARD_SPACING = 14;

void BuildCard(Object& object)
{
    const Vec2 size = CARD_SIZE;
    UiRect::Of(object).SetSize(size);
    auto& card = object.Add<Map::GUIEventContainer_Item>();
    Object& face =
        *Kit::BlankButton(object, "Card", {0, 0}, size).OnClick(card, &Map::GUIEventContainer_Item::OnPress).face;
    Kit::Panel(face, "ui/card", {0, 0}, size);
    card.contentImage = Kit::Icon(face, "", {-290, 4}, 200);
    card.titleText = Kit::Heading(face, "", {50, 45}, 54, 460);
    // On one line, between the picture and the arrow.
    card.descriptionText = Kit::Unwrapped(Kit::Body(face, "", {45, -42}, {460, 100}, 36));
    // The arrow's parent is the green disc, so this object covers both. The lock of the group
    // below takes the same place at the right edge.
    card.informationObject =
        Kit::Icon(Kit::Icon(face, "ui/round/green", {335, 2}, 100).Owner(), "icons/right", {2, 4}, 56).Owner().Parent();
    card.comingSoonObject = Kit::Group(face, "Coming Soon");
    Kit::Icon(*card.comingSoonObject, "icons/lock", {335, 0}, 96);
    Kit::Tag(*card.comingSoonObject, "Coming soon", {-270, -82}, 270, Tone::Violet);
}

/// As many whole cards as the screen's height has room for, and a glimpse of the next.
float ListHeight()
{
    constexpr float AT_9_16 = 1120;
    constexpr float SHARE_OF_EXTRA_HEIGHT = 0.85f;
    constexpr float GLIMPSE = 0.4f * CARD_SIZE.y;
    // With no extra height the room is 1120: (1120 - 92) / 244 rounds down to 4 cards, and 4 * 244
    // + 92 gives 1068. With 300 more the room is 1375, and 5 cards give 1312.
    const float room = AT_9_16 + (SHARE_OF_EXTRA_HEIGHT * Canvas::ExtraHeight());
    const float step = CARD_SIZE.y + CARD_SPACING;
    // The glimpse is taken off before rounding and added back after, so that it doesn't count as
    // room for a whole card.
    return (std::floor((room - GLIMPSE) / step) * step) + GLIMPSE;
}

void BuildList(Object& parent)
{
    constexpr float FRAME_AROUND_LIST = 180;
    constexpr float LIST_WIDTH = 840;
    constexpr float FRAME_WIDTH = 940;
    const float list = ListHeight();
    auto [popup, content, title, close] = Kit::Popup<Map::GUIEventController>(
        parent, Const::POPUP_EVENT_CONTAINER, {.title = "Events", .size = {FRAME_WIDTH, list + FRAME_AROUND_LIST}});
    popup.list = Kit::ScrollList(content, {0, -38}, {LIST_WIDTH, list}, CARD_SPACING);
    popup.cardTemplate = Template("Event Card", BuildCard);
    // Computes the height anew instead of reusing `list`, and resizes frame and list together so
    // that the 180 around the list remains.
    Display::Follow(popup, [&popup] {
        const float height = ListHeight();
        popup.popupContent->SetSize({FRAME_WIDTH, height + FRAME_AROUND_LIST});
        UiRect::Of(popup.list->Owner()).SetSize({LIST_WIDTH, height});
    });
}

// The popups made here differ only in their name and backdrop, so a change to this layout reaches
// all four.
void BuildUpComingPopup(Object& parent, const char* name, std::string_view backdrop)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUIUpComingEventPopup>(parent, name, {.title = "Event", .size = {920, 1060}});
    popup.titleText = title;
    AddBackdrop(content, backdrop, {0, 215});
    popup.frameImage = Kit::Icon(content, "", {0, 215}, 360);
    Kit::Icon(content, "icons/lock", {310, 100}, 120);
    popup.descriptionText = Kit::Body(content, "", {0, -90}, {620, 140});

    // The offer and the Continue button overlap at the bottom of the popup, so showing both at
    // once would put one over the other.
    popup.unlockButtonObject = Kit::Group(content, "Offer", {0, -365});
    Kit::Heading(*popup.unlockButtonObject, "or start it right now", {0, 135}, 50, 700, Ink::DARK_GREEN);
    popup.priceText = Kit::TextButton(*popup.unlockButtonObject, Tone::Green, "Unlock", {0, 0})
                          .OnClick(popup, &GUIUpComingEventPopup::UnlockEvent)
                          .label;
    popup.continueButtonObject =
        Kit::TextButton(content, Tone::Green, "Continue", {0, -340}).OnClick(popup, &GUIBasePopup::Close).Owner();
}

} // namespace

void BuildEventListPopups(Object& parent)
{
    BuildList(parent);
    BuildUpComingPopup(parent, Const::POPUP_UP_COMING_CASUAL_EVENT, "blue");
    BuildUpComingPopup(parent, Const::POPUP_UP_COMING_STREAK_EVENT, "orange");
    BuildUpComingPopup(parent, Const::POPUP_UP_COMING_PIGGY_BANK, "blue");
    BuildUpComingPopup(parent, Const::POPUP_UP_COMING_MONEY_TREE, "orange");
}

} // namespace Lumo::EventLayouts
