/*
 * Shows one offer at a time and sells its pack. Configure must come before the showing: it copies
 * the script and pack and fills the rewards, and OnShow then writes the texts and price and starts
 * the countdown of a timed offer. A successful purchase goes through ShowGiven, which closes the
 * popup, and the end of the closing animation calls m_OnClosed. An offer that ran out while
 * waiting reaches the same callback through PassOver, without being shown.
 */
#include "shop/offers/GUISpecialOfferPopup.h"

#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/Utils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/Goods.h"
#include "shop/InAppManager.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/GUIRewardCollector.h"
#include "ui/rewards/GUIRewardedItem.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/Countdown.h"

namespace Lumo
{

void GUISpecialOfferPopup::Configure(const IAPScript& script, const IAPPack_Data& pack, Callback onAnimationOutEnd)
{
    m_Script = script;
    m_ItemData = pack;
    m_OnClosed = std::move(onAnimationOutEnd);
    if (const auto frame = frames.find(script.name); frame != frames.end())
        frameImage->SetPicture(frame->second);

    // The popup may be configured again for another offer, so the badge is hidden first and comes
    // back only if this pack holds unlimited lives.
    Object& livesBadge = *unlimitedDurationText->Owner().Parent();
    livesBadge.SetActive(false);
    rewards->Clear();
    for (const auto& [id, amount] : pack.rewards)
    {
        const std::string count = std::to_string(amount);
        // Coins have no picture from AddReward here but the popup's own coinSprite, and unlimited
        // lives go to the badge instead of the row.
        if (id == COIN_ID)
            rewards->Add(coinSprite, count);
        else if (id == Goods::UNLIMITED_LIVES)
        {
            livesBadge.SetActive(true);
            unlimitedDurationText->SetText(count);
        }
        else
            rewards->AddReward(id, amount).text->SetText(count);
    }
}

void GUISpecialOfferPopup::OnShow()
{
    GUIBasePopup::OnShow();
    titleText->SetText(m_ItemData.title);
    descriptionText->SetText(m_ItemData.description);
    priceText->SetText(InAppManager::Instance().GetProductPrice(m_ItemData.productId));
    // A duration of 0 means an offer without an end: no stopwatch, no routine, and HasEnded stays
    // false.
    timeText->Owner().Parent()->SetActive(m_Script.duration > 0);
    if (m_Script.duration > 0)
        StartRoutine(CountDownToTheEnd());
}

bool GUISpecialOfferPopup::HasEnded() const
{
    // The comparison is strict, so an offer of 3600 seconds has ended at 3601 and not yet at 3600.
    return m_Script.duration > 0 && Utils::GetTimeUTCInSecond() - m_Script.startTime > m_Script.duration;
}

bool GUISpecialOfferPopup::PassOver()
{
    if (!HasEnded())
        return false;
    Logger::d("The offer \"{}\" ended while it waited to be shown", m_Script.name);
    // The member is emptied before the callback runs, so a callback that configures this popup
    // anew does not lose the one it has just set.
    Invoke(std::exchange(m_OnClosed, {}));
    return true;
}

Routine GUISpecialOfferPopup::CountDownToTheEnd()
{
    co_await CountDown(timeText, m_Script.startTime, m_Script.duration);
    // A purchase begun before the end is still granted, so the store's sheet is left to answer first.
    co_await Until([this] { return DataManager::CurrentScreenType != ScreenType::IAP_NATIVE && !IsTransitioning(); });
    // By the end of the wait another popup may be in front or this one may be closed already.
    if (Manager() && Manager()->Current() == this)
        Close();
}

void GUISpecialOfferPopup::Buy()
{
    // With copies: an approval that is put off may come after the popup has moved on to another offer.
    const auto handleAnswer = [this, script = m_Script, pack = m_ItemData](bool success, const std::string&,
                                                                           const std::vector<InventoryReward>& given) {
        if (success)
            ShowGiven(script, pack, given);
    };
    InAppManager::Instance().BuyConsumable(m_ItemData.productId, Guarded(*this, handleAnswer),
                                           {Goods::Sale::Kind::Pack, m_Script.name, m_ItemData.refId});
}

void GUISpecialOfferPopup::ShowGiven(const IAPScript& script, const IAPPack_Data& pack,
                                     const std::vector<InventoryReward>& goods)
{
    GlobalUIManager::Instance().rewardCollector->CollectGranted(Owner().Position(), goods);
    Goods::ReportPurchase(script.name, pack.productId, "special_offer_popup", goods);
    // A late answer still shows its goods and is reported, but there may be no open popup left to
    // close.
    if (IsVisible())
        Close();
}

void GUISpecialOfferPopup::OnAnimationOutEnd()
{
    Invoke(m_OnClosed);
    GUIBasePopup::OnAnimationOutEnd();
}

} // namespace Lumo
