#pragma once

#include "inventory/InventoryReward.h"
#include "shop/IAPPackConfigures.h"
#include "shop/IAPScript.h"
#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

class GUIRewardList;
class Label;

/// Presents a targeted offer and sells its pack.
class GUISpecialOfferPopup : public GUIBasePopup
{
public:
    Ref<Image> frameImage;
    /// A picture for each kind of script; any other kind leaves the frame as it was.
    std::map<std::string_view, std::string> frames;
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Label> priceText;
    Ref<GUIRewardList> rewards;
    std::string coinSprite;
    // Each of these two is shown and hidden with its parent.
    Ref<Label> unlimitedDurationText;
    Ref<Label> timeText;

    void Configure(const IAPScript& script, const IAPPack_Data& pack, Callback onAnimationOutEnd);
    void Buy();

    void OnShow() override;
    void OnAnimationOutEnd() override;
    bool PassOver() override;

private:
    /// A timed offer whose time is up.
    bool HasEnded() const;
    /// The stopwatch, and the end of the offer when its time is up.
    Routine CountDownToTheEnd();
    /// The goods of a purchase of the pack fly to their counters, and the popup closes.
    void ShowGiven(const IAPScript& script, const IAPPack_Data& pack, const std::vector<InventoryReward>& goods);

    IAPScript m_Script;
    IAPPack_Data m_ItemData;
    Callback m_OnClosed;
};

} // namespace Lumo
