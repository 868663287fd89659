/*
 * Flies reward icons to their counters, one collection after another. A request joins a queue, and
 * the first one starts a routine that darkens the screen, reveals the counters, launches icons
 * from the pool at short intervals and waits for the last to land before it calls back. For
 * rewards that the inventory already has, the amount is held back first, so that the counter can
 * count up to it. When the queue is empty, the counters are hidden, apart from coins and lives on
 * the map, and coins and boosters are read from the inventory again.
 */
#include "ui/rewards/GUIRewardCollector.h"

#include "core/SceneNames.h"
#include "engine/core/Contain.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "events/EventRewardData.h"
#include "inventory/Inventory.h"
#include "inventory/RewardedItemConfigures.h"
#include "ui/kit/Theme.h"
#include "ui/rewards/CollectorParts.h"

namespace Lumo
{
namespace
{

// Icons made in advance. Three large rewards in one collection need 60, and GetIcon then adds the
// missing ones.
constexpr int BASE_POOL_AMOUNT = 50;
/// A larger reward is shared out among this many icons, so that the flight takes a moment and no more, whatever the
/// amount.
constexpr int MAX_ICONS_PER_REWARD = 20;
/// Twenty icons leave in a little over half a second, and the last lands before the first second and a half is out.
constexpr float ICON_INTERVAL = 0.03f;
constexpr float SHADOW_OPACITY = 0.2f;
constexpr float SHADOW_FADE_TIME = 0.2f;
constexpr float BAR_SLIDE_TIME = 0.5f;

constexpr std::string_view LIVE_ID = "unlimited_live_duration";

bool IsOnMap()
{
    return Scenes::ActiveName() == SceneNames::MAP;
}

std::vector<InventoryReward> Converted(const std::vector<EventRewardData>& rewards)
{
    std::vector<InventoryReward> converted;
    for (const auto& [name, amount] : rewards)
        converted.push_back({name, amount});
    return converted;
}

} // namespace

void GUIRewardCollector::Configure()
{
    for (int i = 0; i < BASE_POOL_AMOUNT; ++i)
        AddIcon();
    boosterBar->SetAnchoredPosition({0, boosterBarHidedPosY});
    UpdateCoin();
    UpdateBoosters();
    shadowImage->SetEnabled(false);
    shadowImage->SetColor(CLEAR);
    m_HasInitialized = true;
}

// Collections

void GUIRewardCollector::Collect(Vec2 position, const std::vector<InventoryReward>& rewards, Callback onComplete)
{
    Enqueue({poolCanvas->Owner().WorldToLocal(position), rewards, std::move(onComplete)});
}

void GUIRewardCollector::CollectGranted(Vec2 position, const std::vector<InventoryReward>& rewards)
{
    // The hold comes before the queue, so the counters leave the reward out at once, even if
    // another collection is still flying.
    HoldGranted(rewards);
    CollectHeld(position, rewards);
}

void GUIRewardCollector::HoldGranted(const std::vector<InventoryReward>& rewards)
{
    for (const InventoryReward& reward : rewards)
        CounterOf(reward.id).Hold(reward.amount);
}

void GUIRewardCollector::CollectHeld(Vec2 position, const std::vector<InventoryReward>& rewards)
{
    Enqueue({.origin = poolCanvas->Owner().WorldToLocal(position), .rewards = rewards, .granted = true});
}

void GUIRewardCollector::Enqueue(Collection collection)
{
    m_Collections.push_back(std::move(collection));
    // The collection in flight stays at the front of the queue until it is done, so a size of 1
    // means that no routine is running. A second routine would reset icons that the first still
    // has in the air.
    if (m_Collections.size() == 1)
        StartRoutine(RunCollections());
}

void GUIRewardCollector::Collect(Vec2 position, const std::vector<EventRewardData>& rewards, Callback onComplete)
{
    Collect(position, Converted(rewards), std::move(onComplete));
}

void GUIRewardCollector::CollectGranted(Vec2 position, const std::vector<EventRewardData>& rewards)
{
    CollectGranted(position, Converted(rewards));
}

Routine GUIRewardCollector::RunCollections()
{
    // The pop comes after the callback too, so a Collect made from onComplete finds the queue
    // occupied and waits for its turn.
    for (; !m_Collections.empty(); m_Collections.pop_front())
    {
        co_await DoCollect(m_Collections.front());
        ResetIcons();
    }
    shadowImage->SetEnabled(false);
    HideBoosterGroup();
    if (!IsOnMap())
    {
        HideCoinGroup();
        HideLiveGroup();
    }
    Settle();
}

Routine GUIRewardCollector::DoCollect(Collection collection)
{
    shadowImage->SetEnabled(true);
    const Tween darkening = Tweens::Fade(*shadowImage, SHADOW_OPACITY, SHADOW_FADE_TIME);
    OrderCoinGroupAbovePopup();
    OrderLiveGroupAbovePopup();

    for (const InventoryReward& reward : collection.rewards)
        co_await Launch(collection.origin, reward, collection.granted);

    // Three icons leave in 0.09 seconds, before the 0.2-second darkening is over, so it is stopped
    // here, or two fades would pull at the same opacity.
    darkening.Kill();
    Tweens::Fade(*shadowImage, 0, SHADOW_FADE_TIME);
    // The last icon left one interval ago, so a full flight time is enough for it to land.
    co_await Seconds(GUIRewardCollector_Icon::FLIGHT_TIME);
    Contain([&] { Invoke(collection.onComplete); });
}

Routine GUIRewardCollector::Launch(Vec2 origin, InventoryReward reward, bool granted)
{
    const RewardedItemField* field = RewardedItemConfigures::Shipped().GetRewardedItemByType(reward.id);
    GUIRewardCollector_Item& counter = RevealCounter(reward.id);
    for (int iconsLeft = std::min(reward.amount, MAX_ICONS_PER_REWARD); iconsLeft > 0; --iconsLeft)
    {
        // Dividing what is left by the icons left spreads the remainder and loses nothing: 50 over
        // 20 icons gives ten shares of 2, then ten of 3. An amount of 3 sends three icons of 1,
        // and zero or less sends none.
        const int share = reward.amount / iconsLeft;
        reward.amount -= share;

        GUIRewardCollector_Icon& icon = GetIcon();
        icon.Owner().SetLocalPosition(origin);
        icon.UpdateIcon(field ? field->icon : "");
        icon.Move(*counter.iconRect, [=, &counter] {
            if (granted)
                counter.CollectHeld(share);
            else
                counter.CollectAndUpdate(share);
        });
        co_await Seconds(ICON_INTERVAL);
    }
}

GUIRewardCollector_Item& GUIRewardCollector::CounterOf(std::string_view rewardId) const
{
    const std::pair<std::string_view, GUIRewardCollector_Item*> boosters[] = {
        {"rainbow", rainbowItem}, {"extend_aim", extendAimItem}, {"swap_3", tripleSwapItem}, {"giraffe", giraffeItem}};
    for (const auto& [id, item] : boosters)
        if (id == rewardId)
            return *item;
    // An id outside the list that is not LIVE_ID falls to the coin counter, so RevealCounter
    // checks COIN_ID before it shows that group.
    return rewardId == LIVE_ID ? *live.item : *coin.item;
}

GUIRewardCollector_Item& GUIRewardCollector::RevealCounter(std::string_view rewardId)
{
    GUIRewardCollector_Item& counter = CounterOf(rewardId);
    if (&counter == live.item.Get())
        ShowLiveGroup();
    else if (&counter != coin.item.Get())
        ShowBoosterGroup();
    else if (rewardId == COIN_ID)
        ShowCoinGroup();
    return counter;
}

// The pool

GUIRewardCollector_Icon& GUIRewardCollector::GetIcon()
{
    // Icons below m_IconIndex count as in use, even those that have landed, until ResetIcons
    // brings it back to 0.
    if (m_IconIndex == m_AvailableIcons.size())
        AddIcon();
    return *m_AvailableIcons[m_IconIndex++];
}

void GUIRewardCollector::AddIcon()
{
    m_AvailableIcons.emplace_back(iconTemplate.Instantiate(&poolCanvas->Owner()).Get<GUIRewardCollector_Icon>())
        ->Reset();
}

void GUIRewardCollector::ResetIcons()
{
    for (; m_IconIndex > 0; --m_IconIndex)
        m_AvailableIcons[m_IconIndex - 1]->Reset();
}

// The counters

void GUIRewardCollector::UpdateCoin()
{
    coin.item->Configure(InventoryItemType::Coin);
}

void GUIRewardCollector::UpdateBoosters()
{
    rainbowItem->Configure(InventoryItemType::Rainbow);
    extendAimItem->Configure(InventoryItemType::ExtendAim);
    tripleSwapItem->Configure(InventoryItemType::TripleSwap);
    giraffeItem->Configure(InventoryItemType::Giraffe);
}

void GUIRewardCollector::Settle()
{
    for (GUIRewardCollector_Item* item : {coin.item.Get(), rainbowItem.Get(), extendAimItem.Get(), tripleSwapItem.Get(),
                                          giraffeItem.Get(), live.item.Get()})
        if (item)
            item->ReleaseHeld();
    // This must follow the release, since Configure subtracts what is held: with 500 owned and 30
    // still held, the coins would read 470.
    UpdateCoin();
    UpdateBoosters();
}

void GUIRewardCollector::ShowCoinGroup()
{
    coinPlusButton->SetActive(IsOnMap());
    coin.item->Owner().SetActive(true);
}

void GUIRewardCollector::HideCoinGroup()
{
    coin.item->Owner().SetActive(false);
}

void GUIRewardCollector::ShowLiveGroup()
{
    live.item->Owner().SetActive(true);
}

void GUIRewardCollector::HideLiveGroup()
{
    live.item->Owner().SetActive(false);
}

void GUIRewardCollector::ShowBoosterGroup()
{
    boosterBar->Owner().SetActive(true);
    SlideBoosterBar(boosterBarShownPosY);
}

void GUIRewardCollector::HideBoosterGroup()
{
    SlideBoosterBar(boosterBarHidedPosY);
    // Switched off only when the slide ends, or the bar would vanish instead of sliding out.
    m_BarSlide.OnComplete([this] { boosterBar->Owner().SetActive(false); });
}

void GUIRewardCollector::SlideBoosterBar(float y)
{
    // Showing the bar while it slides out must stop that slide, or two tweens would move it.
    m_BarSlide.Kill();
    m_BarSlide = Tweens::AnchoredMoveY(*boosterBar, y, BAR_SLIDE_TIME);
}

void GUIRewardCollector::OrderCoinGroupAbovePopup()
{
    coin.canvas->SetOrder(CanvasOrder::ABOVE_POPUPS);
}

void GUIRewardCollector::OrderCoinGroupBelowPopup()
{
    coin.canvas->SetOrder(CanvasOrder::BELOW_POPUPS);
}

void GUIRewardCollector::OrderLiveGroupAbovePopup()
{
    live.canvas->SetOrder(CanvasOrder::ABOVE_POPUPS);
}

void GUIRewardCollector::OrderLiveGroupBelowPopup()
{
    live.canvas->SetOrder(CanvasOrder::BELOW_POPUPS);
}

} // namespace Lumo
