#pragma once

#include "core/BaseBehaviour.h"
#include "inventory/InventoryReward.h"
#include "ui/screens/GUIBasePopup.h"

#include <vector>

namespace Lumo
{

class GUIRewardList;
class Label;

/// The tag of one day of the calendar's page.
class GUIDailyItem : public BaseBehaviour
{
public:
    Ref<Label> dayText;
    Ref<Image> iconImage;

    void Configure(int day, std::string_view icon);
};

/// Today's gift. However the player leaves the popup, the gift is granted, and on a bonus day the bonus with it.
class DailyRewardsGUIPopup : public GUIBasePopup
{
public:
    std::vector<Ref<GUIDailyItem>> dayTags;
    std::string pastDayTagSprite;
    std::string highlightDayTagSprite;
    std::string normalDayTagSprite;
    Ref<GUIRewardList> rewardContainer;
    /// The bonus panel covers the first, so it has one of its own.
    std::vector<Ref<Object>> videoButtons;
    Ref<Object> progressGroup;
    Ref<Label> normalProgressText;
    Ref<Image> normalProgressBar;

    // The bonus panel.
    Ref<Image> openGiftBoxPanel;
    /// Rests in the progress group until the panel opens.
    Ref<Object> giftBox;
    Vec2 giftBoxHome;
    Ref<GUIRewardList> bonusItems;
    /// What the bonus items are shown on, with the button that collects them.
    Ref<Object> bonusCard;

    void Claim();
    void WatchVideoToDoubleRewards();
    void CompleteProgress();
    void OnClickCollect();

    void Close() override { Claim(); }
    void OnShow() override;

private:
    void UpdateUI();
    void UpdateProgressBar(int currentValue, int maxValue);
    void ConfigureGUIRewards();
    void HandleOnWatchVideoRewardCompleted(bool succeed);
    void DoubleAmounts();
    void OfferVideo(bool offered);
    void RewardSuccess();
    void ResetBonusPanel();
    Routine ShowBonusPanel();

    std::vector<InventoryReward> m_RewardItemDatas;
    std::vector<InventoryReward> m_Bonus;
    int m_CurrentDay = 0;
    /// Until the gift is granted: another popup may push this one out and let it back in.
    bool m_Doubled = false;
};

} // namespace Lumo
