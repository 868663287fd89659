/*
 * Drives the three piggy bank popups, from a look at the savings to the breaking of the bank. The
 * bank's popup combines the coins of the running event with the size and product of the current
 * package. A purchase that succeeds while it is still on show hides it and queues the breaking
 * popup, which has been told the coin amount first. There the pig springs in, a tap starts the
 * collecting routine, and that routine hides the popup when it is done.
 */
#include "events/piggy_bank/GUIPiggyBankPopup.h"

#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/Logger.h"
#include "engine/routine/Latch.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/LiveEvents.h"
#include "events/piggy_bank/PiggyBankConfigures.h"
#include "inventory/Inventory.h"
#include "map/ScenePopups.h"
#include "map/hud/MapGUIManager.h"
#include "shop/InAppManager.h"
#include "ui/rewards/GUIRewardCollector.h"

#include <fmt/core.h>

namespace Lumo
{
namespace
{

constexpr auto FILLING_HINT = "Play levels and get stars to fill the piggy bank with Gold Bars!";

PiggyBankConfigures& Bank()
{
    return RemoteConfigManager::Instance().PiggyBank();
}

// Callers bring the object to scale 0 first, so that it pops in from nothing.
Tween Spring(Object& object)
{
    return Tweens::Scale(object, 1, 0.3f).SetEase(Ease::OutElastic);
}

} // namespace

void GUIPiggyBankPopup::Configure()
{
    const EventInstance event = LiveEvents().GetPiggyBankEvent();
    // A restored package can be current while no event runs, so it counts only together with the
    // event. Without either, coins and capacity are both 0.
    const auto package = event ? Bank().currentData : nullptr;
    const int coins = package ? event->progressPoint : 0;
    const int capacity = package ? package->feeBankCapacity : 0;

    // The divisor is at least 1, so a missing package gives 0 / 1 and an empty bar. With 150 coins
    // and a capacity of 600 the bar is filled to 0.25.
    progressImage->SetFillAmount(float(coins) / float(std::max(capacity, 1)));
    progressText->SetText(package ? fmt::format("{}/{}", coins, capacity) : "0");
    buyButton->SetInteractable(coins > 0);
    // Coins above 0 imply a package, since they are 0 without one; only then is its product id
    // read.
    buyButton->label->SetText(coins > 0 ? InAppManager::Instance().GetProductPrice(package->productId) : "Collect");
    // A bank can hold more than its package allows, see CoinsAfterWin, hence >= and not ==. The
    // first test keeps an empty bank with a capacity of 0 from looking full.
    pig->Loop(coins > 0 && coins >= capacity ? "full" : "idle");

    const EventRecord first = LiveEvents().GetFirstEventByEventName(Const::RM_EVENT_NAME_PIGGY_BANK);
    if (!package && first && !first->triggerLevels.empty())
        messageText->SetText(fmt::format("Unlock at level {}", first->triggerLevels.front()));
    else if (coins <= 0)
        messageText->SetText(FILLING_HINT);
    else
        messageText->SetText(coins < capacity ? "From now on you can collect the gold bars inside the piggy bank!"
                                              : "The Piggy Bank is full! Time to collect all your savings!");
}

void GUIPiggyBankPopup::Buy()
{
    // The answer to a purchase can come after this popup has gone, so the callback holds a Ref and
    // tests it before going on to the break.
    const auto showTheBreak = [popup = Ref(this)](bool success, const std::string&,
                                                  const std::vector<InventoryReward>& given) {
        if (!success || !popup || !popup->IsVisible())
            return;
        int coins = 0;
        // Rewards other than coins add nothing: 500 coins and 3 of another item give 500.
        for (const InventoryReward& reward : given)
            coins += reward.id == COIN_ID ? reward.amount : 0;
        popup->Hide();
        ScenePopups().GetScreenByName<GUIPiggyBankBreaking>(Const::POPUP_BREAK_PIGGY_BANK).Configure(coins);
        ScenePopups().AddPopup(Const::POPUP_BREAK_PIGGY_BANK, PopupAction::RIGHT_NEXT);
        MapGUIManager::instance->ConfigurePiggyBankEventIcon(true);
    };
    InAppManager::Instance().BuyConsumable(Bank().currentData->productId, showTheBreak, {Goods::Sale::Kind::Bank});
}

void GUIPiggyBankAnnouncement::OnShow()
{
    ScenePopups().Open<GUIPiggyBankPopup>(Const::POPUP_PIGGY_BANK);
}

void GUIPiggyBankBreaking::OnShow()
{
    GUIRewardCollector& collector = *GlobalUIManager::Instance().rewardCollector;
    collector.ShowCoinGroup();
    collector.OrderCoinGroupAbovePopup();
    StartRoutine(DoOpen());
}

Routine GUIPiggyBankBreaking::DoOpen()
{
    // The group around the skeleton is scaled, which leaves the skeleton's own scale alone.
    Object& pig = *characterAnimation->Owner().Parent();
    for (Object* part : {&pig, &messageText->Owner(), &openButton->Owner()})
        part->SetLocalScale(0);
    messageText->SetText("Tap to open");
    openButton->SetInteractable(true);
    characterAnimation->Loop("full");
    // Only the pig is waited for; the text and the button then grow together.
    co_await Spring(pig);
    Spring(messageText->Owner());
    Spring(openButton->Owner());
}

Routine GUIPiggyBankBreaking::DoCollect()
{
    constexpr float SHRINK_SECONDS = 0.2f;
    constexpr float READING_TIME = 1;

    // Disabled before the first wait, so that a second tap cannot start another collecting routine
    // beside this one.
    openButton->SetInteractable(false);
    Tweens::Scale(openButton->Owner(), 0, SHRINK_SECONDS);
    Tweens::Scale(messageText->Owner(), 0, SHRINK_SECONDS);
    co_await Seconds(characterAnimation->Play("break"));

    characterAnimation->Loop("collecting");
    // The routine stops at the latch until the collector releases it, so the closing message does
    // not come before that.
    const Latch collected;
    GlobalUIManager::Instance().rewardCollector->Collect(
        coinSpawningPos->Position(), std::vector<InventoryReward>{{COIN_ID, m_CollectedCoin}}, collected);
    co_await collected;

    messageText->SetText(fmt::format("You got {} coins!", m_CollectedCoin));
    Spring(messageText->Owner());
    co_await Seconds(characterAnimation->Play("disappear") + READING_TIME);
    Hide();
}

// Undoes the raising of the coin group in OnShow, which had put it above the popup for the flight
// of the coins.
void GUIPiggyBankBreaking::OnAnimationOut()
{
    GUIBasePopup::OnAnimationOut();
    GlobalUIManager::Instance().rewardCollector->OrderCoinGroupBelowPopup();
    MapGUIManager::UpdateGold();
}

} // namespace Lumo
