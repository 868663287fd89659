/*
 * Runs the popups that harvest, announce and renew the money tree; they read its state from one
 * shared MoneyTreeConfigures. In the main popup ConfigureGUI redraws everything from GetState, and
 * a press leads to Renew when the tree is locked and to Shake otherwise. Shake books the harvest
 * before it animates, so closing the popup midway costs the player nothing.
 */
#include "events/money_tree/GUIMoneyTreePopup.h"

#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/LiveEvents.h"
#include "events/money_tree/GUIMoneyTreeEventIcon.h"
#include "events/money_tree/MoneyTreeConfigures.h"
#include "events/widgets/Flourishes.h"
#include "map/ScenePopups.h"
#include "map/hud/MapGUIManager.h"
#include "shop/IAPPackConfigures.h"
#include "shop/IAPScript.h"
#include "shop/InAppManager.h"
#include "ui/rewards/GUIRewardCollector.h"

#include <fmt/core.h>

namespace Lumo
{
namespace
{

MoneyTreeConfigures& Tree()
{
    return RemoteConfigManager::Instance().MoneyTree();
}

// Null without a current package, so callers check the result before they read a price or text
// from it.
const IAPPack_Data* RenewalPack()
{
    const IAPPackConfigures& packs = RemoteConfigManager::Instance().IAPPacks();
    return Tree().currentData
               ? packs.GetPackByRefId(IAPScriptConst::SCRIPT_NAME_RENEW_MONEY_TREE, Tree().currentData->refId)
               : nullptr;
}

} // namespace

void GUIMoneyTreeSeller::Renew()
{
    if (!Tree().currentData)
        return;
    // Runs when the store answers, perhaps long after the press. If this popup has been closed by
    // then, no tree popup is opened on top of whatever the player is doing.
    const auto showTheRenewal = [popup = Ref(this)](bool success, const std::string&,
                                                    const std::vector<InventoryReward>&) {
        if (!success || !popup || !popup->IsVisible())
            return;
        popup->Hide();
        ScenePopups().AddPopup(Const::POPUP_MONEY_TREE, PopupAction::RIGHT_NEXT, true);
        MapGUIManager::instance->ConfigureMoneyTreeEventIcon(true);
    };
    InAppManager::Instance().BuyConsumable(Tree().currentData->productId, showTheRenewal, {Goods::Sale::Kind::Tree});
}

void GUIMoneyTreePopup::OnShow()
{
    // Hides the gain left from an earlier harvest until Shake raises it again.
    collectedCoinText->Owner().SetLocalScale(0);
    ConfigureGUI();
}

void GUIMoneyTreePopup::ConfigureGUI()
{
    using enum MoneyTree_State;
    const MoneyTree_State state = Tree().GetState();
    // Shake calls this method twice, and without the stop two countdowns would write to the same
    // label.
    m_Countdown.Stop();
    // The button stays active while locked, because it then buys the renewal and carries its
    // price.
    shakeButton->SetInteractable(state != WAITING_COLLECT);
    shakeButton->label->SetText("Shake It!");
    timeText->Owner().Parent()->SetActive(state == WAITING_COLLECT);
    dayText->Owner().Parent()->SetActive(state != LOCKED);
    dayText->SetText(fmt::format("Day {}/{}", Tree().GetCurrentDay(), Tree().GetLimitDay()));
    unlockTextObject->SetActive(state == LOCKED);
    treeAnimation->SetSkin(state == CAN_COLLECT ? "full" : "normal");
    treeAnimation->Loop("idle");

    if (state == LOCKED)
    {
        const IAPPack_Data* pack = RenewalPack();
        shakeButton->label->SetText(pack ? InAppManager::Instance().GetProductPrice(pack->productId) : "");
        descriptionText->SetText(pack ? pack->description : "");
    }
    else if (state == CAN_COLLECT)
        descriptionText->SetText("Collect gold from Money Tree today!");
    else
    {
        descriptionText->SetText("Comeback tomorrow and collect gold from Money Tree!");
        m_Countdown = StartRoutine(GUIMoneyTreeEventIcon::AwaitHarvest(timeText, SecondsToMidnight()));
    }
}

void GUIMoneyTreePopup::ButtonPressed()
{
    if (Tree().GetState() == MoneyTree_State::LOCKED)
        Renew();
    else
        StartRoutine(Shake());
}

Routine GUIMoneyTreePopup::Shake()
{
    constexpr float COINS_FALL_AFTER = 1;
    const int coins = Tree().GetCoinAmount();
    const bool harvested = Tree().CollectMoney();
    // The icon and popup are redrawn even if nothing was harvested: the state may have changed
    // since the button was drawn, as when the period ran out at midnight.
    MapGUIManager::instance->ConfigureMoneyTreeEventIcon(true);
    ConfigureGUI();
    if (!harvested)
        co_return;

    Flourishes::Rise(*collectedCoinText, fmt::format("+{}", coins), 0.5f, 1, 0.5f);
    // The harvest has made the tree wait, so ConfigureGUI has just given it the normal skin. It
    // looks full again until the coins fall.
    treeAnimation->SetSkin("full");
    const float shaking = treeAnimation->Play("shake");
    co_await Seconds(COINS_FALL_AFTER);
    treeAnimation->SetSkin("normal");
    // CollectMoney has already added the coins to the inventory; this step shows them on their way
    // from the tree.
    GlobalUIManager::Instance().rewardCollector->CollectGranted(treeAnimation->Owner().Position(),
                                                                std::vector<InventoryReward>{{COIN_ID, coins}});
    // Waits out the rest of the clip: a shake of 2.5 seconds leaves 1.5 after the coins fall.
    co_await Seconds(shaking - COINS_FALL_AFTER);
    ConfigureGUI();
}

void GUIMoneyTreePopup::OnAnimationOut()
{
    GUIBasePopup::OnAnimationOut();
    // Ends the countdown as well as a Shake that is still playing.
    StopAllRoutines();
    // A harvest that was left before its coins flew.
    if (!GlobalUIManager::Instance().rewardCollector->IsCollecting())
        MapGUIManager::UpdateGold();
}

void GUIMoneyTreeAnnouncementPopup::OnShow()
{
    const auto& package = Tree().currentData;
    if (!package)
        return;
    // With a trial of 3 days, the progress reaches 3 with the harvest of the last day, or when the
    // trial runs out. From then on the text quotes the length of the paid period.
    const int days = Tree().TrailModeProgress() >= package->trialModeDayCount ? package->payModeDayCount
                                                                              : package->trialModeDayCount;
    descriptionText->SetText(fmt::format("Harvest free {} coins daily for {} days", Tree().GetCoinAmount(), days));
}

void GUIRenewMoneyTree::OnShow()
{
    const IAPPack_Data* pack = RenewalPack();
    // Without a pack the labels keep the texts they were built with.
    if (!pack)
        return;
    titleText->SetText(pack->title);
    bannerText->SetText(pack->banner);
    description->SetText(pack->description);
    priceText->SetText(InAppManager::Instance().GetProductPrice(pack->productId));
}

void GUIMoneyTreeAnimation::Rest(std::string_view skin)
{
    StopAllRoutines();
    characterAnimation->SetSkin(skin);
    characterAnimation->Loop("idle");
}

// Play returns the length of its clip, so each wait lasts until that clip ends; the skin changes
// between the shake and the sleep.
Routine GUIMoneyTreeAnimation::DoAnimateCollect(Callback onComplete)
{
    co_await Seconds(characterAnimation->Play("shake"));
    characterAnimation->SetSkin("normal");
    co_await Seconds(characterAnimation->Play("sleep"));
    AnimateIdleWithoutCoin();
    Invoke(onComplete);
}

} // namespace Lumo
