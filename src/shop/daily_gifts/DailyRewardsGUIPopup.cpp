/*
 * Shows today's gift on a page of day tags, opens a bonus panel when the count reaches the bonus
 * day, and grants both when the player leaves. Each showing rebuilds the two reward lists from the
 * calendar and the configuration, and these lists are what is drawn, doubled and granted. Claim
 * and OnClickCollect both end in RewardSuccess, where TakeGift lets one grant through for each
 * gift offered. UpdateDailyGift has to have run before, since the popup reads the day and the
 * bonus that it sets.
 */
#include "shop/daily_gifts/DailyRewardsGUIPopup.h"

#include "ads/RewardedVideo.h"
#include "analytics/AnalyticsHelper.h"
#include "config/RemoteConfigManager.h"
#include "core/Logger.h"
#include "core/Text.h"
#include "core/Utils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/Inventory.h"
#include "shop/Goods.h"
#include "shop/daily_gifts/DailyGiftManager.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/GUIRewardCollector.h"
#include "ui/rewards/GUIRewardedItem.h"

namespace Lumo
{
namespace
{

constexpr Color PANEL_SHADE = BLACK.WithAlpha(0.7f);
constexpr float PANEL_FADE = 0.2f;

// Reads entries of the form "id|amount", so "key|3" gives 3 of "key". An amount that cannot be
// parsed becomes 0.
std::vector<InventoryReward> RewardsOf(const DailyGiftDay& day)
{
    std::vector<InventoryReward> rewards;
    for (const std::string& item : day.items)
    {
        const std::vector<std::string> parts = Text::Split(item, '|');
        rewards.push_back({parts.front(), Text::ParseInt(parts.back()).value_or(0)});
    }
    return rewards;
}

// Starts from the object's present scale, so it serves both to grow and to shrink.
Tween Bounce(Object& object, float scale, float duration, float delay)
{
    return Tweens::Scale(object, scale, duration).SetEase(Ease::InOutBounce).SetDelay(delay);
}

} // namespace

void GUIDailyItem::Configure(int day, std::string_view icon)
{
    dayText->SetText(fmt::format("Day {}", day));
    iconImage->SetPicture(icon);
}

void DailyRewardsGUIPopup::OnShow()
{
    GUIBasePopup::OnShow();
    // Has to come before UpdateUI, which may open the bonus panel; a reset afterwards would hide
    // it again.
    ResetBonusPanel();
    UpdateUI();
}

void DailyRewardsGUIPopup::UpdateUI()
{
    const DailyGiftManager& calendar = DailyGiftManager::Instance();
    const DailyGiftData& gifts = RemoteConfigManager::Instance().RM_DailyGiftDataConfigures();
    m_CurrentDay = calendar.CurrentDay();
    m_RewardItemDatas.clear();
    m_Bonus.clear();

    // The number is raised before each lookup. On day 7 the page starts after day 5, so the tags
    // run from 6 and the second is highlighted.
    int number = calendar.StartShowDay();
    for (const Ref<GUIDailyItem>& tag : dayTags)
    {
        const DailyGiftDay* day = gifts.GetDayByNumber(++number);
        tag->Owner().SetActive(day != nullptr);
        if (!day)
            Logger::e("Daily Gift data for day {} null!", number);
        else if (number == m_CurrentDay)
            m_RewardItemDatas = RewardsOf(*day);
        tag->Configure(number, number == m_CurrentDay  ? highlightDayTagSprite
                               : number < m_CurrentDay ? pastDayTagSprite
                                                       : normalDayTagSprite);
    }

    progressGroup->SetActive(calendar.BonusDay().has_value());
    if (calendar.BonusDay())
        UpdateProgressBar(m_CurrentDay, calendar.BonusDay()->dayNumber);
    // Comes after the progress bar, which may have filled the bonus list. Both lists were just
    // rebuilt with single amounts, so this does not double twice.
    if (m_Doubled)
        DoubleAmounts();
    OfferVideo(!m_Doubled && RewardedVideo::IsReady(AdsConsts::SCREEN_DOUBLE_DAILY_GIFT));
    ConfigureGUIRewards();
}

void DailyRewardsGUIPopup::UpdateProgressBar(int currentValue, int maxValue)
{
    // The floor of 1 keeps a bonus day of 0 from dividing by zero.
    normalProgressBar->SetFillAmount(float(currentValue) / float(std::max(maxValue, 1)));
    normalProgressText->SetText(fmt::format("{}/{}", currentValue, maxValue));
    // Needs an exact match, so the bonus opens on its own day and not on later ones.
    if (currentValue == maxValue)
        CompleteProgress();
}

void DailyRewardsGUIPopup::ConfigureGUIRewards()
{
    rewardContainer->Clear();
    for (const auto& [id, amount] : m_RewardItemDatas)
        if (const GUIRewardedItem& item = rewardContainer->AddReward(id, amount); id == COIN_ID)
            item.text->SetText(std::to_string(amount));

    // Relies on ShowBonusPanel adding one item for each bonus, in the same order. Before the panel
    // has added them the list is empty and nothing is updated.
    const std::vector<GUIRewardedItem*> shown = bonusItems->Items();
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->text->SetText(std::to_string(m_Bonus[i].amount));
}

void DailyRewardsGUIPopup::OfferVideo(bool offered)
{
    for (Object* button : videoButtons)
        button->SetActive(offered);
}

void DailyRewardsGUIPopup::WatchVideoToDoubleRewards()
{
    // When no video can be shown the offer is withdrawn.
    if (!RewardedVideo::Show(AdsConsts::SCREEN_DOUBLE_DAILY_GIFT, *this,
                             [this](bool watched) { HandleOnWatchVideoRewardCompleted(watched); }))
        OfferVideo(false);
}

void DailyRewardsGUIPopup::HandleOnWatchVideoRewardCompleted(bool succeed)
{
    // The buttons stay after a video that was not watched, so the player can try again.
    if (!succeed)
        return;
    // The flag lets a later UpdateUI double the rebuilt lists, while the present lists are doubled
    // here and then drawn again.
    m_Doubled = true;
    DoubleAmounts();
    OfferVideo(false);
    ConfigureGUIRewards();
}

void DailyRewardsGUIPopup::DoubleAmounts()
{
    // One video covers today's gift and the bonus: 30 coins and a bonus of 2 become 60 and 4.
    for (auto* list : {&m_RewardItemDatas, &m_Bonus})
        for (InventoryReward& reward : *list)
            reward.amount = Utils::SaturatingAdd(reward.amount, reward.amount);
}

void DailyRewardsGUIPopup::Claim()
{
    RewardSuccess();
    Hide();
}

void DailyRewardsGUIPopup::RewardSuccess()
{
    // Leaving by a second way, such as Close while the bonus panel is still shrinking, ends here
    // and grants nothing more.
    if (!DailyGiftManager::Instance().TakeGift())
        return;
    // Cleared so that the next gift starts undoubled. The lists already hold the doubled amounts,
    // so this grant is not reduced.
    m_Doubled = false;
    std::vector<InventoryReward> rewards = m_RewardItemDatas;
    rewards.insert(rewards.end(), m_Bonus.begin(), m_Bonus.end());

    GlobalUIManager::Instance().rewardCollector->Collect(Owner().Position(), rewards);
    Inventory::Instance().AddItems(rewards);
    Analytics::AnalyticsHelper::DailyGift(m_CurrentDay, Goods::JoinAmounts(rewards), Goods::JoinIds(rewards));
}

void DailyRewardsGUIPopup::CompleteProgress()
{
    if (const auto& bonus = DailyGiftManager::Instance().BonusDay())
    {
        // Filled at once, before the panel's animation, so that a player who leaves early still
        // gets the bonus and UpdateUI can double it.
        m_Bonus = RewardsOf(*bonus);
        StartRoutine(ShowBonusPanel());
    }
}

void DailyRewardsGUIPopup::ResetBonusPanel()
{
    // Tweens still running would overwrite the values set below. This comes before the box returns
    // to the progress group, while it is still within the panel.
    Tweens::KillWithin(openGiftBoxPanel->Owner());
    openGiftBoxPanel->Owner().SetActive(false);
    openGiftBoxPanel->SetColor(CLEAR);
    bonusItems->Clear();
    bonusCard->SetLocalScale(0);
    giftBox->SetParent(progressGroup);
    giftBox->SetLocalPosition(giftBoxHome);
    giftBox->SetLocalScale(1);
    giftBox->SetActive(true);
}

Routine DailyRewardsGUIPopup::ShowBonusPanel()
{
    constexpr float BOX_WAIT = 0.5f;
    constexpr float BOX_FLIGHT = 1;
    constexpr float BOX_GROWTH = 2.6f;
    constexpr float ITEMS_DELAY = 2.5f;
    constexpr float ITEM_STAGGER = 0.05f;
    constexpr float CARD_DELAY = 3;

    openGiftBoxPanel->Owner().SetActive(true);
    // Under the panel the box moves in the panel's space, and a later KillWithin on the panel
    // reaches its tweens too.
    giftBox->SetParent(&openGiftBoxPanel->Owner());
    Tweens::Tint(*openGiftBoxPanel, PANEL_SHADE, PANEL_FADE);
    co_await Seconds(BOX_WAIT);

    // The box comes forward, and rattles until it bursts into its items.
    Sequence(*giftBox)
        .Append(Tweens::LocalMove(*giftBox, {0, -5}, BOX_FLIGHT).SetEase(Ease::InOutSine))
        .Join(Tweens::Scale(*giftBox, BOX_GROWTH, BOX_FLIGHT))
        .Append(Tweens::Shake(*giftBox, ITEMS_DELAY - BOX_FLIGHT,
                              {.strength = {14, 6}, .shakesPerSecond = 16, .fadeOut = false}))
        .Append(Tweens::Scale(*giftBox, 0, PANEL_FADE).SetEase(Ease::InBack));

    // The delays count from the end of BOX_WAIT. The box flies for 1 second and shakes for 1.5, so
    // it starts to vanish at 2.5, just as the first item appears.
    float delay = ITEMS_DELAY;
    for (const auto& [id, amount] : m_Bonus)
    {
        const GUIRewardedItem& item = bonusItems->AddReward(id, amount);
        item.text->SetText(std::to_string(amount));
        item.Owner().SetLocalScale(0);
        // The exchange passes the old delay and stores the next, so items start at 2.5, 2.55, 2.6
        // and so on. They stay at scale 0 until then.
        Bounce(item.Owner(), 1, 1, std::exchange(delay, delay + ITEM_STAGGER));
    }
    Bounce(*bonusCard, 1, 0.5f, CARD_DELAY);
}

void DailyRewardsGUIPopup::OnClickCollect()
{
    constexpr float SHRINK = 0.5f;
    constexpr float ITEMS_DELAY = 0.4f;
    constexpr float FADE_DELAY = 1;

    // Granted before the animation, so nothing is lost if the popup goes away during it.
    RewardSuccess();
    InteractionsEnabled(false);
    // Opening tweens that are still waiting would otherwise grow the card and items again after
    // they shrink.
    Tweens::KillWithin(openGiftBoxPanel->Owner());
    Bounce(*bonusCard, 0, SHRINK, 0);
    for (GUIRewardedItem* item : bonusItems->Items())
        Bounce(item->Owner(), 0, SHRINK, ITEMS_DELAY);
    // The card has shrunk by 0.5 seconds and the items by 0.9, so the fade begins at 1 and the
    // popup hides at 1.2. It may have been hidden by then in another way, hence the check.
    Tweens::Tint(*openGiftBoxPanel, CLEAR, PANEL_FADE).SetDelay(FADE_DELAY).OnComplete([this] {
        if (IsVisible())
            Hide();
    });
}

} // namespace Lumo
