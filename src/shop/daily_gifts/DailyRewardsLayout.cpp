/*
 * Builds the daily gift popup from Kit widgets and hands the popup references to the parts it
 * changes later, such as tags, reward rows, bar and texts. BuildDailyRewardsPopup makes the frame,
 * then the day tags, the well for the reward, the claim buttons and last the bonus part. Texts
 * that depend on the player's progress start empty here.
 */
#include "core/Const.h"
#include "shop/ShopPopups.h"
#include "shop/daily_gifts/DailyGiftManager.h"
#include "shop/daily_gifts/DailyRewardsGUIPopup.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/GUIRewardedItem.h"

namespace Lumo
{
namespace
{

using Kit::Tone;

// The popup keeps the three pictures by name, so that it can change a tag's look without
// rebuilding it. Each tag starts with the normal one and an empty text.
void BuildDayTags(DailyRewardsGUIPopup& popup, Object& content)
{
    popup.pastDayTagSprite = "shop/day/past";
    popup.highlightDayTagSprite = "shop/day/today";
    popup.normalDayTagSprite = "shop/day/coming";
    Object& row = Kit::Row(content, {0, 365}, 4);
    for (int i = 0; i < DailyGiftManager::DAYS_A_PAGE; ++i)
    {
        Image& page = Kit::Panel(row, popup.normalDayTagSprite, {}, {164, 200});
        auto& tag = page.Owner().Add<GUIDailyItem>();
        tag.iconImage = page;
        tag.dayText = Kit::Heading(page.Owner(), "", {0, 50}, 38, 132);
        // Tags enter the list in the order in which they enter the row, so an index into dayTags
        // is also a place in the row.
        popup.dayTags.emplace_back(tag);
    }
}

/// The video button, and beside it the one that takes the gift.
void BuildButtons(DailyRewardsGUIPopup& popup, Object& parent, Vec2 at, std::string caption,
                  void (DailyRewardsGUIPopup::*take)())
{
    const Vec2 size{370, 140};
    Object& row = Kit::Row(parent, at, 30);
    // This function runs twice for a popup, so videoButtons gathers two entries: first the one
    // beside "Claim", then the one on the bonus card. A row takes 370 + 30 + 370 = 770, within the
    // 900 of the card.
    popup.videoButtons.emplace_back(Kit::VideoButton(row, "Double", {}, size)
                                        .OnClick(popup, &DailyRewardsGUIPopup::WatchVideoToDoubleRewards)
                                        .Owner());
    Kit::TextButton(row, Tone::Green, std::move(caption), {}, size).OnClick(popup, take);
}

void BuildBonus(DailyRewardsGUIPopup& popup, Object& content)
{
    Object& progress = Kit::Group(content, "Bonus Progress", {0, -215});
    Kit::Body(progress, "Come every day to open the big box!", {-75, 72}, {620, 60}, 36);
    popup.progressGroup = progress;
    popup.normalProgressBar = Kit::Bar(progress, {-50, 0}, {680, 66}, Tone::Gold);
    popup.normalProgressText = Kit::Heading(progress, "", {-50, 2}, 44, 300);
    // The resting place is kept beside the box, so the popup can put the box back after moving it.
    // The bar ends at -50 + 340 = 290 and the box starts at 325 - 80 = 245, so the box covers the
    // bar's last 45.
    popup.giftBoxHome = {325, 15};
    popup.giftBox = Kit::Icon(progress, "icons/gift_violet", popup.giftBoxHome, 160).Owner();

    // It slides in with the content, so it is made far larger than any screen.
    popup.openGiftBoxPanel = Kit::Shade(Kit::Group(content, "Bonus Panel", {0, 0}, {4000, 8000}), CLEAR);
    // Card and items hang under the shade's own object, so they are shown and hidden with it.
    Object& panel = popup.openGiftBoxPanel->Owner();
    Object& card = Kit::Group(panel, "Bonus Card");
    popup.bonusCard = card;
    Kit::Panel(card, "shop/card/bundle", {0, -70}, {900, 940});
    Kit::Glow(card, {0, 20}, 700);
    Kit::Ribbon(card, "Bonus!", {0, 385}, 700, Tone::Gold);
    Kit::Heading(card, "On top of today's gift", {0, -245}, 50, 760, Ink::DARK_VIOLET);
    BuildButtons(popup, card, {0, -410}, "Collect", &DailyRewardsGUIPopup::OnClickCollect);
    // The items belong to the panel and not to the card, so moving or scaling bonusCard leaves
    // them where they are.
    popup.bonusItems = Kit::RewardRow(panel, {0, 20}, 240, 800);
}

} // namespace

void BuildDailyRewardsPopup(Object& parent)
{
    auto [popup, content, title, close] = Kit::Popup<DailyRewardsGUIPopup>(
        parent, Const::POPUP_DAILY_REWARDS, {.title = "Daily Gift", .size = {960, 1160}});
    BuildDayTags(popup, content);
    Object& well = Kit::Inset(content, {0, 80}, {820, 330});
    Kit::Glow(well, {0, 10}, 400);
    popup.rewardContainer = Kit::RewardRow(well, {0, 0}, 200, 760);

    BuildButtons(popup, content, {0, -410}, "Claim", &DailyRewardsGUIPopup::Claim);
    BuildBonus(popup, content);
}

} // namespace Lumo
