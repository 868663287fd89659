/*
 * Builds the widgets that show live events on the map: side icons, the upcoming strip, progress
 * bars and popup parts. Every side icon starts in `AddIcon`, which gives a plate and a caption;
 * `IconWindow` then puts a rig or a picture between the two. The builders only create objects,
 * connect them to their controller components and set click handlers. Running and upcoming icons
 * are created hidden, and `MapGUIManager` or the strip receives them to work with later.
 */
#include "events/EventLayouts.h"

#include "core/Const.h"
#include "engine/skeleton/Skeleton.h"
#include "events/EventDataConfigures.h"
#include "events/list/GUIUpComingEvents.h"
#include "events/money_tree/GUIMoneyTreeEventIcon.h"
#include "events/piggy_bank/GUIPiggyBankEventIcon.h"
#include "events/widgets/GUIDungeon_ProgressController.h"
#include "events/widgets/GUIEventIcon.h"
#include "events/widgets/GUIEventProgressController.h"
#include "events/widgets/GUIMarkSpawner.h"
#include "map/ScenePopups.h"
#include "map/chapters/MapController.h"
#include "map/hud/MapGUIManager.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/GUICustomMarkProgress.h"

namespace Lumo::EventLayouts
{
namespace
{

/// Every event's rig is drawn about 400 across, around its origin.
constexpr float ICON_RIG_SCALE = 0.34f;

MapIcon AddIcon(Object& column, const std::string& name, std::string_view plate)
{
    Button& button = Kit::BlankButton(column, name, {}, {200, 206});
    Kit::Icon(*button.face, plate, {0, 26}, 152);
    Object& sign = Kit::Panel(*button.face, "events/caption", {0, -62}, {210, 80}).Owner();

    // Two lines, so that a countdown of days stays large enough to read.
    Label& caption = Kit::Heading(sign, name, {0, 2}, 31);
    // The style is changed as a whole copy, so it has to be set back on the label to take effect.
    TextStyle style = caption.Style();
    style.wrap = true;
    style.lineHeight = 0.95f;
    caption.SetStyle(style);
    // All of the sign but its rim: a countdown's clock, the widest line that it has, is set at the size of a name.
    UiRect::Of(caption.Owner()).SetSize({202, 72});
    return {button, caption};
}

/// Over the plate, under the caption.
Object& IconWindow(const MapIcon& icon)
{
    Object& window = Kit::Group(*icon.button.face, "Window", {0, 30});
    // The plate was added to the face before the sign. Left as the last child, the window would
    // cover the caption.
    window.SetSiblingIndex(1);
    return window;
}

// What a caller needs in order to attach its own component to a running event's icon. It holds
// references only, so it is of use only while the icon exists.
struct RunningIcon
{
    Object& object;
    Label& caption;
    Skeleton& emblem;
};

RunningIcon AddRunningIcon(Object& column, const char* eventName)
{
    // An event that the table lacks still gets an icon, with an empty caption and the first row's
    // emblem.
    const EventDataField look = EventDataConfigures::GetEventDataByName(eventName);
    const MapIcon icon = AddIcon(column, look.displayName, "events/plate/running");
    // At this scale a rig 400 across takes 400 * 0.34 = 136, which fits the plate of 152.
    Skeleton& emblem = Kit::Rig(IconWindow(icon), look.rig, {0, 0}, ICON_RIG_SCALE, "");
    look.Dress(emblem);
    // The handler keeps the bare pointer and not a copy of the text, so `eventName` must outlive
    // the button. The callers here pass constants.
    icon.button.OnClick([eventName] {
        // A second tap can land before the first one's popup covers the map.
        if (IsFreeOfPopups())
            MapController::instance->ShowEventPopupByEventName(eventName);
    });
    icon.button.Owner().SetActive(false);
    return {icon.button.Owner(), icon.caption, emblem};
}

// `Icon` can be any component with an `iconAnimation` and a `messageText` that take the emblem and
// the caption.
template <class Icon>
Icon& AddSavingsIcon(Object& column, const char* eventName)
{
    const RunningIcon parts = AddRunningIcon(column, eventName);
    Icon& icon = parts.object.Add<Icon>();
    icon.iconAnimation = parts.emblem;
    icon.messageText = parts.caption;
    return icon;
}

// Builds the template that `AddMarkedBar` hands to its spawner. The gift has no picture and the
// number no text yet, since both differ from mark to mark.
void BuildMark(Object& object)
{
    auto& mark = object.Add<GUIMark>();
    mark.giftBoxImage = Kit::Icon(Kit::Group(object, "Gift", {0, 92}), "", {0, 0}, 110);
    mark.pointText =
        Kit::Heading(Kit::Icon(object, "ui/round/gold", {0, -2}, 84).Owner(), "", {0, 5}, 40, 64, Ink::DARK_GOLD);
}

} // namespace

void BuildMapPopups(Object& parent)
{
    for (const auto build : {BuildQuestPopups, BuildQuestRewardPopup, BuildDailyQuestPopup, BuildStreakPopup,
                             BuildMoneyTreePopups, BuildPiggyBankPopups, BuildEventListPopups, BuildUnlockLevelPopups})
        build(parent);
}

MapIcon AddPictureIcon(Object& column, const std::string& name, std::string_view picture)
{
    const MapIcon icon = AddIcon(column, name, "events/plate/menu");
    Kit::Icon(IconWindow(icon), picture, {0, 0}, 112);
    return icon;
}

Label& CountdownCaption(Label& caption)
{
    // It is broken only where it says so, before the clock, whatever the days: a clock that wrapped would shrink.
    return Kit::Unwrapped(caption);
}

void BuildEventIcons(Object& column, MapGUIManager& manager)
{
    using namespace Const;
    // The piggy bank and the money tree are not in this list: they have components of their own,
    // built by `BuildSavingsIcons`.
    for (const char* name :
         {RM_EVENT_NAME_UNLOCK_LEVEL, RM_EVENT_NAME_HOT_STREAK, RM_EVENT_NAME_SAVE_BABIES, RM_EVENT_NAME_COLLECT_STARS,
          RM_EVENT_NAME_LEVEL_RUSH, RM_EVENT_NAME_TREASURE_HUNT, RM_EVENT_NAME_CLIMB_TREE, RM_EVENT_NAME_TOURNAMENT})
    {
        const RunningIcon parts = AddRunningIcon(column, name);
        auto& icon = parts.object.Add<GUIEventIcon>();
        icon.timeLeftText = parts.caption;
        manager.eventIcons[name] = icon;
        // Comparing with a `string_view` compares the text; two plain pointers would be compared
        // by address. The unlock-level icon is the one here that keeps a wrapping caption.
        if (name != std::string_view(RM_EVENT_NAME_UNLOCK_LEVEL))
            CountdownCaption(parts.caption);
    }
}

void BuildSavingsIcons(Object& column, MapGUIManager& manager)
{
    using namespace Const;
    manager.piggyBankIcon = AddSavingsIcon<GUIPiggyBankEventIcon>(column, RM_EVENT_NAME_PIGGY_BANK);
    manager.moneyTreeIcon = AddSavingsIcon<GUIMoneyTreeEventIcon>(column, RM_EVENT_NAME_MONEY_TREE);
}

GUIUpComingEventController& BuildUpComingStrip(Object& column)
{
    // As many as `EventRemoteConfigures::FindUpComingEvents` gives at most.
    constexpr int ICON_COUNT = 2;
    auto& strip = column.Add<GUIUpComingEventController>();
    for (int i = 0; i < ICON_COUNT; ++i)
    {
        const MapIcon parts = AddIcon(column, "Upcoming", "events/plate/upcoming");
        auto& icon = parts.button.Owner().Add<GUIUpComingEventIcon>();
        icon.levelText = parts.caption;
        // The rig is left empty because the event is not known yet. The smaller scale, 0.34 * 0.85
        // = 0.289, makes a rig of 400 about 116 across.
        icon.characterAnimation = Kit::Rig(IconWindow(parts), "", {0, 0}, ICON_RIG_SCALE * 0.85f, "");
        Kit::Icon(*parts.button.face, "icons/lock", {58, 70}, 62);
        // The handler belongs to this icon's own component, so each icon answers for the event
        // that it shows.
        parts.button.OnClick(icon, &GUIUpComingEventIcon::OnPressedIcon).Owner().SetActive(false);
        strip.icons.emplace_back(icon);
    }
    return strip;
}

Image& AddBackdrop(Object& parent, std::string_view name, Vec2 at)
{
    return Kit::Panel(parent, "events/backdrop/" + std::string(name), at, BACKDROP_SIZE);
}

Label& AddTimer(Object& parent, Vec2 at)
{
    return Kit::Counter(parent, "icons/clock", at, 470);
}

// The spawner and the progress component sit on the same group. The bar and the mark container
// share its centre and width, so that a mark's place along the container matches the same place
// along the bar.
GUIMarkSpawner& AddMarkedBar(Object& parent, Vec2 at, float width)
{
    Object& group = Kit::Group(parent, "Marked Bar", at, {width, 0});
    auto& marks = group.Add<GUIMarkSpawner>();
    marks.progressBar = group.Add<GUICustomMarkProgress>();
    // This goes through the component that the line above has just stored, so the two lines cannot
    // change places.
    marks.progressBar->progressBar = Kit::Bar(group, {0, 0}, {width, 56});
    marks.markContainer = Kit::Group(group, "Marks", {0, 0}, {width, 0});
    marks.markTemplate = Template("Mark", BuildMark);
    return marks;
}

// The spawner is on a child group of its own, and the controller reaches it through `markSpawner`.
GUIEventProgressController& AddStepBar(Object& parent, Vec2 at)
{
    auto& bar = Kit::Group(parent, "Step Bar", at).Add<GUIEventProgressController>();
    bar.markSpawner = AddMarkedBar(bar.Owner(), {-20, 0}, 690);
    bar.progressBarText = Kit::Heading(bar.Owner(), "", {0, -82}, 52, 400);
    return bar;
}

GUIDungeon_ProgressController& BuildSideMapBar(Object& parent)
{
    auto& bar = Kit::Inset(parent, {}, {740, 220}).Add<GUIDungeon_ProgressController>();
    bar.markSpawner = AddMarkedBar(bar.Owner(), {-22, -48}, 630);
    return bar;
}

} // namespace Lumo::EventLayouts
