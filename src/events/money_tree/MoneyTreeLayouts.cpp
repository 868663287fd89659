/*
 * Builds the three money tree popups from Kit pieces, and connects their labels and buttons to the
 * fields and handlers of the popup classes. Those classes use the fields without checking them, so
 * they have to be filled here before a popup is shown. Texts that depend on the tree's state or on
 * a pack start empty or with a placeholder, and are set on show.
 */
#include "core/Const.h"
#include "engine/skeleton/Skeleton.h"
#include "events/EventLayouts.h"
#include "events/money_tree/GUIMoneyTreePopup.h"
#include "ui/kit/Kit.h"

namespace Lumo::EventLayouts
{
namespace
{

using Kit::Tone;

// The glow grows with the tree: a scale of 1.45 gives it 754, a scale of 1.15 gives it 598.
Skeleton& AddTree(Object& content, Vec2 at, float scale)
{
    Kit::Glow(content, at, 520 * scale);
    Skeleton& tree = Kit::Rig(content, "money_tree", at, scale);
    // The main popup changes this skin to match the state. The other two keep no reference to
    // their tree.
    tree.SetSkin("full");
    return tree;
}

void BuildTreePopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUIMoneyTreePopup>(parent, Const::POPUP_MONEY_TREE, {.title = "Money Tree", .size = {900, 1220}});
    popup.treeAnimation = AddTree(content, {0, 205}, 1.45f);
    popup.collectedCoinText =
        Kit::Heading(Kit::Group(content, "Gain", {250, -20}), "", {0, 0}, 120, 280, Ink::DARK_GOLD);
    // The row holds three items that take turns: the day and the heading replace each other, and
    // the clock joins the day while the tree waits.
    Object& status = Kit::Row(content, {0, -135}, 72);
    popup.dayText = Kit::Tag(status, "", {}, 220, Tone::Blue);
    popup.dayText->Owner().Parent()->SetLocalScale(1.25f);
    popup.timeText = Kit::Counter(status, "icons/clock", {}, 410);
    popup.unlockTextObject = Kit::Heading(status, "Grow it again!", {}, 60, 700, Ink::DARK_GREEN).Owner();
    popup.descriptionText = Kit::Body(content, "", {0, -270}, {740, 140}, 48);
    popup.shakeButton = Kit::TextButton(content, Tone::Green, "Shake It!", {0, -445}, {460, 150})
                            .OnClick(popup, &GUIMoneyTreePopup::ButtonPressed);
}

void BuildAnnouncement(Object& parent)
{
    auto [popup, content, title, close] = Kit::Popup<GUIMoneyTreeAnnouncementPopup>(
        parent, Const::POPUP_MONEY_TREE_ANNOUNCEMENT, {.title = "A Money Tree!", .size = {860, 1040}});
    AddTree(content, {0, 175}, 1.15f);
    popup.descriptionText = Kit::Body(content, "", {0, -170}, {700, 150});
    Kit::TextButton(content, Tone::Green, "Continue", {0, -360}).OnClick(popup, &GUIBasePopup::Close);
}

void BuildRenewal(Object& parent)
{
    auto [popup, content, title, close] = Kit::Popup<GUIRenewMoneyTree>(parent, Const::POPUP_RENEW_MONEY_TREE,
                                                                        {.title = "Money Tree", .size = {860, 1040}});
    // The popup's own title label is reused, so "Money Tree" stands until OnShow puts the pack's
    // title there.
    popup.titleText = title;
    AddTree(content, {0, 175}, 1.15f);
    popup.bannerText = Kit::Tag(content, "", {230, -20}, 270);
    popup.description = Kit::Body(content, "", {0, -170}, {700, 150});
    // The price field is the button's label, so the price replaces "Renew" when the popup opens
    // with a pack.
    popup.priceText =
        Kit::TextButton(content, Tone::Green, "Renew", {0, -360}).OnClick(popup, &GUIRenewMoneyTree::Buy).label;
}

} // namespace

void BuildMoneyTreePopups(Object& parent)
{
    BuildTreePopup(parent);
    BuildAnnouncement(parent);
    BuildRenewal(parent);
}

} // namespace Lumo::EventLayouts
