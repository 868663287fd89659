/*
 * Builds the three piggy bank popups and the pig of the end scene out of Kit widgets. Each builder
 * stores the widgets in the public fields of its component, which the component's methods then use
 * without testing them, and binds the buttons to those methods. Texts left blank here are filled
 * in when the component is configured or shown.
 */
#include "core/Const.h"
#include "engine/skeleton/Skeleton.h"
#include "events/EventLayouts.h"
#include "events/piggy_bank/GUIPiggyBankCollectCoin.h"
#include "events/piggy_bank/GUIPiggyBankPopup.h"
#include "ui/kit/Kit.h"

namespace Lumo::EventLayouts
{
namespace
{

using Kit::Tone;

// Each pig built here uses this one rig, so it has to contain the clips that the popups play by
// name, such as "full", "break" and "collecting".
constexpr auto PIG = "piggy_bank";

void BuildBankPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUIPiggyBankPopup>(parent, Const::POPUP_PIGGY_BANK, {.title = "Piggy Bank", .size = {900, 1180}});
    Kit::Glow(content, {0, 260}, 620);
    popup.pig = Kit::Rig(content, PIG, {0, 260}, 1.15f);
    popup.progressImage = Kit::Bar(content, {20, -40}, {660, 80}, Tone::Gold);
    popup.progressText = Kit::Heading(content, "", {20, -38}, 52, 400);
    // The bar is 660 wide around x = 20, so its left end is at -310, and the coin at -320 covers
    // that end.
    Kit::Icon(content, "icons/coin", {-320, -38}, 120);
    popup.messageText = Kit::Body(content, "", {0, -210}, {740, 170}, 48);
    // The label is only a start: Configure replaces it with the price, or with "Collect" for an
    // empty bank.
    popup.buyButton =
        Kit::TextButton(content, Tone::Green, "Break", {0, -425}, {460, 150}).OnClick(popup, &GUIPiggyBankPopup::Buy);
}

// Nothing here changes at run time, so no widget is stored in the popup.
void BuildAnnouncement(Object& parent)
{
    auto [popup, content, title, close] = Kit::Popup<GUIPiggyBankAnnouncement>(
        parent, Const::POPUP_PIGGY_BANK_ANNOUNCEMENT, {.title = "A Piggy Bank!", .size = {860, 1000}});
    Kit::Glow(content, {0, 170}, 580);
    Kit::Rig(content, PIG, {0, 170}, 1.1f, "full");
    Kit::Body(content, "From now on, every star you win drops coins into it!", {0, -150}, {720, 160}, 48);
    Kit::TextButton(content, Tone::Green, "Continue", {0, -340}).OnClick(popup, &GUIBasePopup::Close);
}

void BuildBreaking(Object& parent)
{
    auto [popup, content, title, close] = Kit::Popup<GUIPiggyBankBreaking>(
        parent, Const::POPUP_BREAK_PIGGY_BANK,
        {.size = {1000, 1200}, .closeButton = false, .frame = false, .shadowOpacity = 0.85f});
    Kit::Glow(content, {0, 80}, 1100);
    // This group must remain the rig's direct parent. DoOpen scales the parent of the skeleton,
    // and with the rig placed straight into the content it would scale the text and the button
    // along with the pig. The group also marks where the coins start.
    popup.coinSpawningPos = Kit::Group(content, "Pig", {0, 80});
    popup.characterAnimation = Kit::Rig(*popup.coinSpawningPos, PIG, {0, 0}, 1.7f);
    popup.messageText = Kit::Heading(content, "", {0, -400}, 92, 950);
    // As large as the popup itself, so a tap anywhere on it breaks the bank.
    popup.openButton =
        Kit::BlankButton(content, "Open", {0, 0}, {1000, 1200}).OnClick(popup, &GUIPiggyBankBreaking::Collect);
    // There is no close button, so cancelling is directed to the open button.
    popup.cancelSelection = popup.openButton;
}

} // namespace

void BuildPiggyBankPopups(Object& parent)
{
    BuildBankPopup(parent);
    BuildAnnouncement(parent);
    BuildBreaking(parent);
}

GUIPiggyBankCollectCoin& BuildCollectingPig(Object& canvas)
{
    Object& object = Kit::Group(canvas, "Piggy Bank");
    auto& pig = object.Add<GUIPiggyBankCollectCoin>();
    // In the corner below the wolf's tail and above the replay button, with the count across its belly, so that
    // nothing of it lies on a character.
    pig.apearAnchorPosition = {-125, 355};
    // Measured from the bottom right corner, a positive x lies beyond the right edge. From here to
    // the resting place the pig moves 385 to the left and 30 down.
    pig.disapearAnchorPosition = {260, 385};
    UiRect::Of(object).SetAnchor(Anchor::BOTTOM_RIGHT).SetAnchoredPosition(pig.disapearAnchorPosition);

    pig.animation = Kit::Rig(object, PIG, {0, 0}, 0.62f);
    pig.plusCoinText = Kit::Heading(Kit::Group(object, "Gain", {0, 120}), "", {0, 0}, 76, 280, Ink::DARK_GOLD);
    pig.collectedCoinText = Kit::Counter(object, "icons/coin", {5, -60}, 220);
    return pig;
}

} // namespace Lumo::EventLayouts
