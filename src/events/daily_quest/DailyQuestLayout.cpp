/*
 * Builds the objects of the daily quest popup and hands references to them to
 * `GUIDailyQuestPopup`, which fills, shows and hides them. The steps are not built here: the popup
 * receives a template and `PlaceNode`, and makes as many as the event has. Labels and pictures
 * left empty get their content from the popup or its nodes.
 */
#include "core/Const.h"
#include "events/EventLayouts.h"
#include "events/daily_quest/GUIDailyQuestPopup.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/GUIRewardedItem.h"

namespace Lumo::EventLayouts
{
namespace
{

using Kit::Tone;

/// Along the trail that the meadow's picture shows, which zigzags up from the bottom left. A week's steps take three
/// columns in turn, so that the bubble over any step stays clear of the steps above it.
Vec2 PlaceNode(int index, int count)
{
    const Vec2 corners[] = {{-250, -330}, {250, -110}, {-250, 0}, {250, 220}, {-250, 330}};
    const Vec2 week[] = {{-250, -330}, {0, -220}, {250, -110}, {-250, 0}, {0, 110}, {250, 220}, {-250, 330}};
    // Seven steps have places of their own, the second and fifth halfway along a leg: {0, -220}
    // lies between {-250, -330} and {250, -110}.
    if (count == std::ssize(week))
        return week[index];
    // Other counts are spread evenly from 0, the start of the trail, to 1, its end: three steps
    // take 0, 0.5 and 1. The `max` keeps a single step from dividing by zero.
    return Path(corners, PathShape::Straight).PointAt(float(index) / float(std::max(count - 1, 1)));
}

void BuildNode(Object& object)
{
    auto& node = object.Add<GUIDailyQuestNode>();
    Object& face =
        *Kit::BlankButton(object, "Quest Step", {0, 0}, {150, 150}).OnClick(node, &GUIDailyQuestNode::OnPressed).face;
    Kit::Icon(face, "ui/slot", {0, 0}, 156);
    // The group carries the offset of 4, because `Configure` puts the picture itself back at its
    // parent's origin.
    node.nodeImage = Kit::Icon(Kit::Group(face, "Prize", {0, 4}), "", {0, 0}, 108);
    node.numberText = Kit::Badge(face, "", {56, -54}, Tone::Blue);
}

void BuildFooters(GUIDailyQuestPopup& popup, Object& content)
{
    // All four footers share this place, so only one may be active at a time; `ShowFooter` sees to
    // that.
    const Vec2 footer{0, -535};
    popup.claimRewardGroup =
        Kit::TextButton(content, Tone::Green, "Claim", footer).OnClick(popup, &GUIDailyQuestPopup::Claim).Owner();

    popup.playQuestGroup = Kit::Row(content, footer, 24);
    const Button& skip =
        Kit::PriceButton(*popup.playQuestGroup, "Skip", {}).OnClick(popup, &GUIDailyQuestPopup::SkipQuest);
    popup.skipQuestButton = skip.Owner();
    popup.skipQuestAmountText = skip.label;
    Kit::TextButton(*popup.playQuestGroup, Tone::Green, "Play", {}).OnClick(popup, &GUIDailyQuestPopup::Play);

    Object& wait = Kit::Group(content, "Wait", footer);
    popup.waitNextQuestGroup = wait;
    Kit::Body(wait, "Next quest in", {-200, 52}, {400, 60}, 40);
    popup.nextQuestTimeText = Kit::Counter(wait, "icons/clock", {-190, -25}, 400);
    popup.skipWaitingAmountText = Kit::PriceButton(wait, "Skip", {225, 0}, {380, 140})
                                      .OnClick(popup, &GUIDailyQuestPopup::SkipWaitingNextQuest)
                                      .label;

    Object& locked = Kit::Group(content, "Locked", footer);
    popup.waitForUnlockingQuestGroup = locked;
    Kit::Icon(locked, "icons/lock", {-330, 0}, 120);
    popup.levelUnlockText = Kit::Body(locked, "", {70, 0}, {640, 140});
}

} // namespace

void BuildDailyQuestPopup(Object& parent)
{
    auto [popup, content, title, close] = Kit::Popup<GUIDailyQuestPopup>(parent, Const::POPUP_DAILY_QUEST_EVENT,
                                                                         {.title = "Daily Quest", .size = {960, 1380}});
    Kit::Panel(content, "events/daily_meadow", {0, 80}, {840, 960});
    // Steps and bubble share this parent, because the popup uses a node's local position as the
    // bubble's.
    Object& path = Kit::Group(content, "Path", {0, 20});
    popup.questContainer = Kit::Group(path, "Steps");
    popup.nodeTemplate = Template("Step", BuildNode);
    popup.placeNode = PlaceNode;

    popup.rewardBubble = Kit::Group(path, "Reward Bubble");
    // Raised by half its height, so that its lower edge is at the group's origin and the bubble
    // grows from there when scaled.
    Kit::Panel(*popup.rewardBubble, "events/speech", {0, 100}, {336, 200});
    popup.rewardContainer = Kit::RewardRow(*popup.rewardBubble, {0, 116}, 108, 304);
    BuildFooters(popup, content);
}

} // namespace Lumo::EventLayouts
