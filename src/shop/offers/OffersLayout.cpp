/*
 * Lays out the two offer popups and the sale-off icon. Each builder makes the widgets, stores in
 * the popup or icon the ones its code writes to later, and ties the button to its method. Prices,
 * titles and times are placeholders here until the popups are shown or the icon is configured.
 */
#include "core/Const.h"
#include "shop/ShopPopups.h"
#include "shop/offers/GUISaleOffIcon.h"
#include "shop/offers/GUISpecialOfferPopup.h"
#include "shop/offers/Remove_AdsGUIPopup.h"
#include "shop/offers/SaleOffAnimation.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/GUIRewardedItem.h"

namespace Lumo
{

using Kit::Tone;

void BuildSpecialOfferPopup(Object& parent)
{
    using namespace IAPScriptConst;
    auto [popup, content, title, close] = Kit::Popup<GUISpecialOfferPopup>(parent, Const::POPUP_SPECIAL_SALE_OFF,
                                                                           {.title = "Offer", .size = {920, 1320}});
    popup.titleText = title;
    // The keys are views and own no text, so they must point to names that outlive the popup, as
    // constants do.
    popup.frames = {{SCRIPT_NAME_SALE_OFF_1, "shop/frame/starter_pack"},
                    {SCRIPT_NAME_SALE_OFF_2, "shop/frame/special_offer"},
                    {SCRIPT_NAME_OUT_OF_COIN, "shop/frame/out_of_coin"},
                    {SCRIPT_NAME_OUT_OF_BOOSTERS, "shop/frame/out_of_booster"},
                    {SCRIPT_NAME_OUT_OF_MOVE, "shop/frame/out_of_move"}};
    popup.frameImage = Kit::Panel(content, "shop/frame/special_offer", {0, 300}, {800, 480});

    Object& stage = popup.frameImage->Owner();
    auto& cat = stage.Add<SaleOffAnimation>();
    cat.characterAnimation = Kit::Rig(stage, "cat", {-235, -205}, 0.8f, "");
    cat.idleAnimation = "idle";
    cat.transformAnimation = "idle_2";
    // Counter returns the label inside the pill. OnShow hides the label's parent, which is then
    // the whole pill with its clock.
    popup.timeText = Kit::Counter(stage, "icons/clock", {110, -238}, 440);
    // The text sits directly on the heart for the same reason: Configure switches the label's
    // parent, so another object between them would leave the heart visible.
    popup.unlimitedDurationText =
        Kit::Heading(Kit::Icon(stage, "icons/heart", {320, 160}, 110).Owner(), "", {0, 2}, 42, 90, Ink::DARK_RED);

    popup.descriptionText = Kit::Body(content, "", {0, -68}, {640, 130}, 46);
    popup.rewards = Kit::RewardRow(Kit::Inset(content, {0, -265}, {800, 240}), {0, 4}, 160, 750);
    popup.coinSprite = "icons/coins_3";
    // The caption stands until OnShow puts the price in its place.
    popup.priceText = Kit::TextButton(content, Tone::Green, "Buy Offer", {0, -500}, {460, 150})
                          .OnClick(popup, &GUISpecialOfferPopup::Buy)
                          .label;
}

void BuildRemoveAdsPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<Remove_AdsGUIPopup>(parent, Const::POPUP_REMOVE_ADS, {.title = "Remove Ads", .size = {860, 1020}});
    Kit::Glow(content, {0, 190}, 520);
    Kit::Icon(content, "icons/no_ads", {0, 190}, 320);
    Kit::Body(content, "No more ad breaks, for good!\nReward videos stay.", {0, -130}, {720, 160}, 48);
    popup.priceText = Kit::TextButton(content, Tone::Green, "Buy No Ads", {0, -345}, {460, 150})
                          .OnClick(popup, &Remove_AdsGUIPopup::RemoveAds)
                          .label;
    // RemoveAds does nothing while this label is empty, so the button stays idle until OnShow has
    // written a price.
    popup.priceText->SetText("");
}

GUISaleOffIcon& BuildSaleOffIcon(Object& parent, Vec2 at)
{
    // Farther than the button is wide: its left edge goes from -150 to 270, measured from the
    // icon's place.
    constexpr float SLIDE = 420;
    auto& icon = Kit::Group(parent, "Sale-off Icon", at).Add<GUISaleOffIcon>();
    const Button& button =
        Kit::BlankButton(icon.Owner(), "Sale-off", {0, 0}, {300, 300}).OnClick(icon, &GUISaleOffIcon::OpenSaleOffPopup);
    Kit::Glow(*button.face, {0, 40}, 300);
    Kit::Icon(*button.face, "icons/gift_violet", {0, 50}, 180);
    icon.titleText = Kit::Tag(*button.face, "", {0, -50}, 290);
    icon.timeText = Kit::Heading(*button.face, "", {0, -112}, 40, 300);
    // The button slides and the group around it stays at the given position, so the shown position
    // can remain 0.
    icon.container = UiRect::Of(button.Owner());
    icon.hidedPosX = SLIDE;
    return icon;
}

} // namespace Lumo
