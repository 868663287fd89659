#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "inventory/InventoryReward.h"

#include <deque>
#include <string>
#include <vector>

namespace Lumo
{

class Canvas;
class GUIRewardCollector_Icon;
class GUIRewardCollector_Item;
class Image;
class UiRect;
struct EventRewardData;

/// Owns the coin counter, and flies reward icons to it and to the other counters, one icon for each unit. It only
/// animates: the caller adds the rewards to the inventory.
class GUIRewardCollector : public BaseBehaviour
{
public:
    struct Counter
    {
        Ref<GUIRewardCollector_Item> item;
        Ref<Canvas> canvas;
    };

    Ref<Canvas> poolCanvas;
    Template iconTemplate;
    Ref<Image> shadowImage;
    Counter coin;
    Counter live;
    Ref<UiRect> boosterBar;
    float boosterBarShownPosY = 0;
    float boosterBarHidedPosY = 0;
    Ref<GUIRewardCollector_Item> extendAimItem;
    Ref<GUIRewardCollector_Item> tripleSwapItem;
    Ref<GUIRewardCollector_Item> rainbowItem;
    Ref<GUIRewardCollector_Item> giraffeItem;

    /// The coin counter's button. It shows only on the map, which opens the shop.
    Ref<Object> coinPlusButton;
    Event<> onCoinCounterPressed;

    void Configure();
    bool HasInitialized() const { return m_HasInitialized; }

    /// From a world position. A collection that is asked for during another waits for its turn.
    void Collect(Vec2 position, const std::vector<InventoryReward>& rewards, Callback onComplete = {});
    void Collect(Vec2 position, const std::vector<EventRewardData>& rewards, Callback onComplete = {});
    /// For rewards that are in the inventory, and that a counter may come to show early: they stop at what is held.
    void CollectGranted(Vec2 position, const std::vector<InventoryReward>& rewards);
    void CollectGranted(Vec2 position, const std::vector<EventRewardData>& rewards);
    /// For rewards that the inventory has just taken, and that are to fly in a moment later: from now on their counters
    /// show the inventory without them, whoever reads it again, until `CollectHeld` flies them in.
    void HoldGranted(const std::vector<InventoryReward>& rewards);
    void CollectHeld(Vec2 position, const std::vector<InventoryReward>& rewards);
    bool IsCollecting() const { return !m_Collections.empty(); }

    /// These read the inventory again.
    void UpdateCoin();
    void UpdateBoosters();
    /// Lets go of whatever is held for flights that will not come, and reads the inventory again.
    void Settle();

    void ShowCoinGroup();
    void HideCoinGroup();
    void ShowLiveGroup();
    void HideLiveGroup();
    void ShowBoosterGroup();
    void HideBoosterGroup();
    void OrderCoinGroupAbovePopup();
    void OrderCoinGroupBelowPopup();
    void OrderLiveGroupAbovePopup();
    void OrderLiveGroupBelowPopup();

private:
    struct Collection
    {
        /// On the pool's canvas, so that it holds while the camera moves.
        Vec2 origin;
        std::vector<InventoryReward> rewards;
        Callback onComplete;
        bool granted = false;
    };

    void Enqueue(Collection collection);
    Routine RunCollections();
    Routine DoCollect(Collection collection);
    Routine Launch(Vec2 origin, InventoryReward reward, bool granted);
    GUIRewardCollector_Item& CounterOf(std::string_view rewardId) const;
    GUIRewardCollector_Item& RevealCounter(std::string_view rewardId);
    void SlideBoosterBar(float y);
    GUIRewardCollector_Icon& GetIcon();
    void AddIcon();
    void ResetIcons();

    std::deque<Collection> m_Collections;
    std::vector<Ref<GUIRewardCollector_Icon>> m_AvailableIcons;
    std::size_t m_IconIndex = 0;
    Tween m_BarSlide;
    bool m_HasInitialized = false;
};

/// Builds the collector, with its counters, below a canvas.
GUIRewardCollector& BuildRewardCollector(Object& parent);

} // namespace Lumo
