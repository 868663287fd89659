/*
 * Builds the level select popup as one column of widgets and stores in the popup's fields the
 * parts that it has to change later. No level is read here: whatever depends on one is left to the
 * popup. Both buttons are bound to the popup's own methods, so a press goes straight to PlayInGame
 * or StartWithBooster.
 */
#include "core/Const.h"
#include "events/EventLayouts.h"
#include "events/widgets/GUIDungeon_ProgressController.h"
#include "map/level_select/LevelSelectGUIPopup.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/GUIRewardedItem.h"

namespace Lumo
{
namespace
{

constexpr float WIDTH = 740;

// Gives back the reward row, not the strip around it. The popup keeps the row and reaches the
// strip as its parent, so that caption and rewards are shown and hidden together.
GUIRewardList& AddRewardStrip(Object& column, std::string caption)
{
    Object& strip = Kit::Inset(column, {}, {WIDTH, 160});
    Kit::Body(strip, std::move(caption), {-250, 0}, {200, 130}, 40);
    return Kit::RewardRow(strip, {105, 2}, 110, 490);
}

} // namespace

void BuildLevelSelectPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<LevelSelectGUIPopup>(parent, Const::POPUP_LEVEL_SELECT, {.title = "Chapter", .size = {880, 900}});
    popup.titleText = title;
    popup.closeButtonObject = close->Owner();

    Object& column = Kit::Column(content, {0, -22}, 16);
    popup.popupContainer = column.Get<LayoutGroup>();
    popup.starImages = Kit::Stars(column, {}, 180);

    Object& story = Kit::Inset(column, {}, {WIDTH, 240});
    popup.frameImage = Kit::Icon(story, "", {-235, 0}, 200);
    popup.descriptionText = Kit::Body(story, "", {115, 0}, {450, 200}, 46);
    popup.hardTagObject = Kit::Tag(story, "Hard Level", {235, 122}, 290, Kit::Tone::Violet).Owner().Parent();

    popup.dungeonProgressController = EventLayouts::BuildSideMapBar(column);
    popup.levelRewardContainer = AddRewardStrip(column, "Win to get");
    popup.streakRewardContainer = AddRewardStrip(column, "Streak boosters");

    Object& play = Kit::TextButton(column, Kit::Tone::Green, "Play", {}, {440, 150})
                       .OnClick(popup, &LevelSelectGUIPopup::PlayInGame)
                       .Owner();
    // A child of the button and not of the column, so it takes no place in the column and moves
    // along with Play.
    popup.hand = Kit::Group(play, "Hand", {120, -20});
    Kit::Rig(*popup.hand, "hand", {0, 0}, 0.7f, "tap");
    popup.watchVideoButton = Kit::VideoButton(column, "Free Booster", {}, {560, 125})
                                 .OnClick(popup, &LevelSelectGUIPopup::StartWithBooster)
                                 .Owner();
}

} // namespace Lumo
