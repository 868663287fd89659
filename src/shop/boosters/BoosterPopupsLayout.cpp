/*
 * Builds the booster shop, the power-up popup and the free booster card under one parent, and
 * hands their widgets to the behaviours that fill them later. Names, descriptions and prices are
 * blank or provisional here, and the pictures are placeholders, until each popup is configured.
 * Presses are wired here as well: a row raises its pack to the shop, which takes the payment.
 */
#include "shop/boosters/BoosterPopupsLayout.h"

#include "core/Const.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/CanvasGroup.h"
#include "shop/boosters/BuyBooster_GUI.h"
#include "shop/boosters/FreeBooster_GUI.h"
#include "shop/boosters/GUIBoosterItem.h"
#include "shop/boosters/GUIPowerUpPopup.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace Lumo
{

namespace
{

// The most packs that the booster shop can show at once; rows without a pack are hidden when it is
// configured.
constexpr int PACK_ROWS = 3;

// Returns the row with its button wired to itself, but with no listener for its pack: the caller
// subscribes the shop.
GUIBoosterItem& AddPackRow(Object& list, int number)
{
    Object& card = Kit::Inset(list, {0, 0}, {760, 170});
    auto& row = card.Add<GUIBoosterItem>();
    row.boosterIcon = Kit::Icon(card, "icons/rainbow", {-285, 0}, 135);
    row.boosterAmountText = Kit::Heading(card, "", {-100, 0}, 76, 210);

    const Button& buy = Kit::PriceButton(card, "", {205, 0}, {310, 130}).OnClick(row, &GUIBoosterItem::Buy);
    buy.Owner().SetName(fmt::format("Buy Pack {}", number));
    // The button's own label shows the price, so the row needs no separate text for it.
    row.coinAmountText = buy.label;
    return row;
}

void BuildBoosterShop(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<BuyBooster_GUI>(parent, Const::POPUP_BOOSTER_SHOP, {.title = "Boosters", .size = {900, 1120}});
    popup.titleText = title;
    Kit::Glow(content, {-240, 275}, 380);
    popup.descriptionImage = Kit::Icon(content, "icons/rainbow", {-240, 275}, 240);
    popup.descriptionText = Kit::Body(content, "", {140, 275}, {470, 250}, 48);

    Object& list = Kit::Column(content, {0, -205}, 18);
    // Counts from 1 for the objects' names, "Buy Pack 1" to "Buy Pack 3", while the rows are
    // stored from index 0 in the same order: the first pack lands in the first row.
    for (int number = 1; number <= PACK_ROWS; ++number)
    {
        GUIBoosterItem& row = AddPackRow(list, number);
        row.onBuying.Subscribe(popup, &BuyBooster_GUI::HandlePressedBuy);
        popup.rows.emplace_back(row);
    }
}

void BuildPowerUpPopup(Object& parent)
{
    auto [popup, content, title, close] = Kit::Popup<Board::GUIPowerUpPopup>(
        parent, Const::POPUP_POWER_UP_SHOP, {.title = "Power-up", .size = {880, 1000}});
    popup.titleText = title;
    Object& stage = Kit::Inset(content, {0, 145}, {700, 430});
    Kit::Glow(stage, {175, 0}, 400);
    popup.character = Kit::Rig(stage, "bear", {-150, -190}, 0.78f);
    popup.boosterImage = Kit::Icon(stage, "balls/booster/fire", {175, 0}, 220);
    popup.descriptionText = Kit::Body(content, "", {0, -160}, {720, 140});
    // OnClick gives the button back, so its label can be taken in the same expression.
    popup.coinAmountText =
        Kit::PriceButton(content, "Buy", {0, -335}).OnClick(popup, &Board::GUIPowerUpPopup::Buy).label;
}

void BuildFreeBoosterScreen(Object& parent)
{
    Object& root = UiRect::Create(parent, "Free Booster").Stretch().Owner();
    root.Add<CanvasGroup>();
    const Image& card = Kit::Panel(root, "ui/frame", {0, 0}, {820, 640});
    // Only the frame is handed over to be moved. The paper, ribbon, glow and gift below are its
    // children, so they slide along with it.
    root.Add<FreeBooster_GUI>().popupContent = card.GetRect();
    Kit::Panel(card.Owner(), "ui/paper", {0, 0}, {750, 570});
    Kit::Ribbon(card.Owner(), "Free booster", {0, 310});
    Kit::Glow(card.Owner(), {0, -20});
    Kit::Icon(card.Owner(), "icons/gift_open", {0, -20}, 300);
}

} // namespace

void BuildBoosterPopups(Object& parent)
{
    BuildBoosterShop(parent);
    BuildPowerUpPopup(parent);
    BuildFreeBoosterScreen(parent);
}

} // namespace Lumo
