/*
 * Builds the coin shop and the popups for a purchase that succeeded or failed. The shop is given
 * two card templates rather than finished cards, and makes as many of each as its deals need. Both
 * templates start from the same base card, with its background, price button and tag, and add
 * their own title, rewards and lives badge. What a deal says and shows is filled in later, by the
 * card.
 */
#include "core/Const.h"
#include "engine/ui/ScrollView.h"
#include "shop/ShopPopups.h"
#include "shop/coin_shop/GUIPurchaseSuccess.h"
#include "shop/coin_shop/GUIShopPopup.h"
#include "shop/coin_shop/GUIShopPopup_DealItem.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/GUIRewardedItem.h"

namespace Lumo
{
namespace
{

using Kit::Tone;

// Shared by the cards and the list around them, which is 20 wider, at 880.
constexpr float CARD_WIDTH = 860;

/// What both kinds of card have: the background, the price button on the right and the tag above it.
GUIShopPopup_DealItem& BuildCard(Object& object, std::string_view background, float height, float buttonY)
{
    UiRect::Of(object).SetSize({CARD_WIDTH, height});
    auto& card = object.Add<GUIShopPopup_DealItem>();
    card.backgroundImage = Kit::Panel(object, background, {0, 0}, {CARD_WIDTH, height});
    // The button's label is kept, so that the card can rewrite it.
    card.priceText = Kit::TextButton(object, Tone::Green, "Price", {275, buttonY}, {250, 120})
                         .OnClick(card, &GUIShopPopup_DealItem::Buy)
                         .label;
    // Taken from the height, so that the tag sits 22 below the top edge on both kinds: at 78 on a
    // card 200 high, and at 173 on one 390 high.
    card.tagText = Kit::Tag(object, "", {275, height / 2 - 22}, 250);
    return card;
}

void BuildLivesBadge(GUIShopPopup_DealItem& card, Vec2 at)
{
    // The number is a child of the heart and moves with it; the card keeps only the label.
    card.liveText =
        Kit::Heading(Kit::Icon(card.Owner(), "icons/heart", at, 90).Owner(), "", {0, 2}, 34, 80, Ink::DARK_RED);
}

void BuildNormalCard(Object& object)
{
    auto& card = BuildCard(object, "ui/card", 200, -10);
    // Only this kind names two backgrounds to choose between. It starts with the normal one, which
    // is the panel built above.
    card.normalBackground = "ui/card";
    card.specialBackground = "shop/card/special";
    card.rewards = Kit::RewardRow(object, {-305, 8}, 140, 210);
    card.titleText = Kit::Body(object, "", {-25, 0}, {280, 150}, 48);
    BuildLivesBadge(card, {-385, 60});
}

void BuildBundleCard(Object& object)
{
    // The button is raised to 85 to clear the rewards strip: it spans 25 to 145, and the strip,
    // 180 high around -82, ends at 8.
    auto& card = BuildCard(object, "shop/card/bundle", 390, 85);
    card.bundleIcon = Kit::Icon(object, "", {-318, 98}, 160);
    card.titleText = Kit::Heading(object, "", {-42, 92}, 54, 350, Ink::DARK_VIOLET);
    // The rewards get a strip of their own, 800 wide, which leaves 20 on either side of the row of
    // 760.
    card.rewards =
        Kit::RewardRow(Kit::Panel(object, "ui/card", {0, -82}, {CARD_WIDTH - 60, 180}).Owner(), {0, 4}, 118, 760);
    BuildLivesBadge(card, {-385, 155});
}

void BuildShop(Object& parent)
{
    auto [shop, content, title, close] =
        Kit::Popup<GUIShopPopup>(parent, Const::POPUP_IAP_SHOP, {.title = "Shop", .size = {980, 1150}});
    const ScrollView& list = Kit::ScrollList(content, {0, -35}, {CARD_WIDTH + 20, 980}, 18);
    // The list's content must already have a layout group, since the result is used without a
    // test. The padding keeps the first and last cards off the list's edges.
    list.content->Owner().Get<LayoutGroup>()->padding = {.top = 20, .bottom = 20};
    shop.container = list.content->Owner();
    // The cards made from these templates go into the container set above, when the shop is
    // configured.
    shop.normalCard = Template("Normal Shop Deal Card", BuildNormalCard);
    shop.bundleCard = Template("Bundle Shop Deal Card", BuildBundleCard);
    // The order matters: the deal at index 0 takes the first picture, and deals past the sixth
    // repeat the last. The list must not be empty, because the shop subtracts one from its size to
    // find that last picture.
    shop.coinPackIcons = {"icons/coins_1", "icons/coins_2", "icons/coins_3",
                          "icons/coins_4", "icons/coins_5", "icons/coins_6"};
}

void BuildSuccess(Object& parent)
{
    auto [popup, content, title, close] = Kit::Popup<Shop::GUIPurchaseSuccess>(
        parent, Const::POPUP_PURCHASED_COIN, {.title = "Thank You!", .size = {860, 1080}});
    Kit::Glow(content, {0, 220}, 500);
    Kit::Rig(content, "cat", {0, 40}, 0.8f, "cheer");
    Kit::Body(content, "Your purchase was successful.", {0, -22}, {700, 80}, 46);
    // Filled when the popup is configured. The rewards also start their flight to the counters
    // from here.
    popup.list = Kit::RewardRow(Kit::Inset(content, {0, -185}, {720, 220}), {0, 0}, 145, 680);
    // The press has only to close the popup, as the flight starts by itself once the popup has
    // slid in.
    Kit::TextButton(content, Tone::Green, "OK", {0, -390}).OnClick(popup, &GUIBasePopup::Close);
}

void BuildFailure(Object& parent)
{
    // This type is an alias of the base popup, so there are no widgets to hand over.
    auto [popup, content, title, close] = Kit::Popup<Shop::GUIPurchaseFailed>(
        parent, Const::POPUP_PURCHASED_FAILED, {.title = "Purchase Failed", .size = {860, 960}});
    Kit::Rig(Kit::Inset(content, {0, 165}, {660, 380}), "cat", {0, -170}, 0.8f, "lose");
    Kit::Body(content, "The purchase did not go through.\nYou have not been charged.", {0, -130}, {740, 160}, 44);
    Kit::TextButton(content, Tone::Green, "OK", {0, -320}).OnClick(popup, &GUIBasePopup::Close);
}

} // namespace

void BuildCoinShopPopups(Object& parent)
{
    BuildShop(parent);
    BuildSuccess(parent);
    BuildFailure(parent);
}

} // namespace Lumo
